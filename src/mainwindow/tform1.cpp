#include "mainwindow/tform1.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* parent) : QMainWindow(parent), db_path(QStringLiteral(".vl4")) {}

TForm1::~TForm1() = default;
