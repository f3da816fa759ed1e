/*
 * Creates the window and sets Form1 before the base setup runs, and clears both only after its
 * teardown.
 */
#include "support/store_window_fixture.h"

void StoreWindowFixture::SetUp() {
    window = std::make_unique<TForm1>();
    Form1 = window.get();
    StoreFixture::SetUp();
}

void StoreWindowFixture::TearDown() {
    StoreFixture::TearDown();
    Form1 = nullptr;
    window.reset();
}
