#pragma once

#include "mainwindow/main_window.h"
#include "support/store_fixture.h"

#include <memory>

// The work file of StoreFixture opened on a main window's context, set as Form1, for the routines that
// fill the window's controls.
class StoreWindowFixture : public StoreFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    WorkFileContext& context() override { return window->workFile; }

    std::unique_ptr<TForm1> window;
};
