#pragma once

#include <QString>

// The text of one item of the files page's list of known work files: the full path hidden between
// "<Z>" and "</Z>", the file name in bold in the given colour name ("clBlack", "clOlive") and the
// full path in grey under it.
QString knownFileItemText(const QString& path, const QString& colour);

// True for the work files the program knows: extension ".vl4", ".bk3" or ".bbk", in any case.
bool isKnownWorkFileKind(const QString& path);
