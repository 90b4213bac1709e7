// GUI tests need one QApplication for the whole test program.
#include <gtest/gtest.h>

#include <QApplication>

#include "gui/program_windows.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    kvarvin::installFontSubstitutes();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
