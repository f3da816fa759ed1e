#pragma once

class QWidget;

// Shows a page of Form1->pageControl. When the page was not the visible one (or no activation has
// shown a page yet) it becomes so and its show handler runs, once; an already visible page is not
// filled again. Then, whatever the page: the print button shows on every page but the files page,
// the page's inner page control returns to its first tab, the print menu is rebuilt for the page
// (the staff page keeps the menu it has), and with MENU/AutoHide set the navigation bar hides and
// its show/hide button is released. A widget that is not one of the pages changes nothing.
void activeOnglet(QWidget* page);
