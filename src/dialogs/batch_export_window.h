#pragma once

#include <QDialog>
#include <QList>

class QCheckBox;
class QPushButton;

// The batch window: the user ticks page reports among fifteen and has them written at once as PDF
// files into a folder they choose. Its ticks live as long as the program.
class TForm7 : public QDialog {
    Q_OBJECT
public:
    explicit TForm7(QWidget* parent = nullptr);

    // "Tous / Aucun": grey at first; ticked or cleared by the user, it ticks or clears every box.
    QCheckBox* cbPdfTousAucun = nullptr;
    // "Activité".
    QCheckBox* cbPDFCachetsTDB = nullptr;
    QCheckBox* cbPDFCachets = nullptr;
    QCheckBox* cbPDFEmployeurs = nullptr;
    // "France Travail".
    QCheckBox* cbPDFActualisationMensuelle = nullptr;
    QCheckBox* cbPDFActualisationMensuelleMoisPrecedent = nullptr;
    QCheckBox* cbPDFAnalyse = nullptr;
    // "Frais professionnels".
    QCheckBox* cbPDFFraisTous = nullptr;
    QCheckBox* cbPDFFraisPeriodeReference = nullptr;
    QCheckBox* cbPDFFraisAnnee = nullptr;
    // "Sécurité Sociale".
    QCheckBox* cbPDFSecuriteSocialeTous = nullptr;
    QCheckBox* cbPDFSecuriteSocialePeriodeReference = nullptr;
    QCheckBox* cbPDFSecuriteSocialeAnnee = nullptr;
    // "Fiscalité", "Congés Spectacles", "Personnel".
    QCheckBox* cbPDFFiscalite = nullptr;
    QCheckBox* cbPDFConges = nullptr;
    QCheckBox* cbPDFProfil = nullptr;
    // "Exporter": runs the export.
    QPushButton* bttnPDFGenerer = nullptr;

    // The fifteen document boxes.
    QList<QCheckBox*> documentBoxes() const;

    // Writes the ticked documents: without a work file or a ticked box says so and stays open; else
    // asks the folder (the one chosen last, else the documents folder; cancelling writes nothing and
    // leaves the window open), closes the window and minimises the main window behind the busy
    // window while each page is brought into the document's mode and its report written as
    // "title - subject.pdf". Then the main window comes back with every prepared page and the
    // settings as the user left them, and a message tells how many documents were written, offering
    // to open the folder. A step that fails stops the run, puts everything back and names the document.
    void bttnPDFGenererClick();
    // Ticks every document box when "Tous / Aucun" is ticked, clears them all when it is not.
    void cbPdfTousAucunClick();
    // Seen before the boxes: Enter runs the export, Escape closes the window.
    void FormKeyDown(int key);
};

extern TForm7* Form7;
