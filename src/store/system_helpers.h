#pragma once

#include <QString>
#include <QtGlobal>

// Program version, folders and file copy.

// The four numbers of the program's version: major, minor, release, build.
void lireVersionFichier(quint16& major, quint16& minor, quint16& release, quint16& build);
// The program's version text, "major.minor.release.build" (for example "4.3.1.0").
QString versionLogiciel();

// The absolute path of the folder that holds the file or folder; the empty text for an empty path.
QString dossierParent(const QString& path);

// The major version of the operating system, as the start-up expects it of Windows.
int versionWindowsMajeure();

// The path of a special folder given its Windows folder number: 0 desktop, 5 documents,
// 26 roaming application data, 28 local application data, 39 pictures, 40 home. The path has no
// trailing separator; the empty text for any other number or a folder the system does not know.
QString dossierSpecial(int csidl);

// True when both paths name the same file: equal once made canonical (links and ".." resolved), or
// equal as written when a file does not exist. Empty paths name no file.
bool sameFile(const QString& first, const QString& second);
// Copies the file `source` to `destination`; returns true when the copy succeeded. With
// `failIfExists` an existing destination is left alone and false returned. An existing destination
// is only replaced once the new copy is complete, so a failed copy never damages it.
bool copieFichier(const QString& source, const QString& destination, bool failIfExists);

