#pragma once

class QObject;

// Highlights the navigation button of the current page: the button whose object name is the given
// one's takes the highlight colour 57BAEB, the other navigation buttons their bar colour 8697A8, and
// bttnFichiers's picture turns CDDDEB. With no button (the files page) no navigation button is
// highlighted and bttnFichiers's picture takes the highlight colour. Anything that is not a navigation
// button highlights none of them.
void surligneBoutonNavigation(const QObject* button);
