/*
 * Tests the add button's two modes: boutonAjoutModeAnnuler and boutonAjoutModeNouveau switch
 * Form1->bttnAddEverything's caption and toolbar picture and leave its tag as it was.
 */
#include "mainwindow/main_window.h"
#include "pages/add_button_mode.h"
#include "platform/tagged_tool_button.h"
#include "platform/toolbar_pictures.h"
#include "support/app_fixture.h"

namespace {

// True when the button shows the named picture.
bool showsPicture(const QToolButton* button, const char* name) {
    // Both images are converted to ARGB32 before comparing, so a format difference alone does not
    // fail the match. An unknown name gives a null picture, and the function then returns false.
    const QImage picture = toolbarPictures().picture(name).convertToFormat(QImage::Format_ARGB32);
    return !picture.isNull() &&
           button->icon().pixmap(picture.size()).toImage().convertToFormat(QImage::Format_ARGB32) == picture;
}

class AddButtonModeTest : public AppFixture {};

TEST_F(AddButtonModeTest, CancelThenNewSetCaptionAndPictureAndLeaveTheTag) {
    TaggedToolButton* button = Form1->bttnAddEverything;
    ASSERT_TRUE(showsPicture(button, "TB_ADD"));
    button->setTag(1);

    boutonAjoutModeAnnuler();
    EXPECT_EQ(button->text(), "Annuler");
    EXPECT_TRUE(showsPicture(button, "TB_CANCEL"));
    EXPECT_FALSE(showsPicture(button, "TB_ADD"));

    boutonAjoutModeNouveau();
    EXPECT_EQ(button->text(), "Nouveau");
    EXPECT_TRUE(showsPicture(button, "TB_ADD"));
    EXPECT_EQ(button->tag(), 1);
}

} // namespace
