// The yardsticks the program's speed is measured against, all 818 x 360 frameless windows
// like the main window:
//   yardstick_window empty    an empty window
//   yardstick_window text     the same window showing one line of text in the program's font
//   yardstick_window button   a button "Итог" that puts the ceiling report of the start-up
//                             measurements into a text box
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>
#include <cstring>
#include <ctime>

#include "calc/ceiling.h"
#include "calc/report_text.h"
#include "gui/program_windows.h"

int main(int argc, char** argv) {
    const char* kind = argc > 1 ? argv[1] : "empty";
    QApplication app(argc, argv);
    kvarvin::installFontSubstitutes();
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setFixedSize(818, 360);
    if (std::strcmp(kind, "text") == 0) {
        auto* line =
            new QLabel(QStringLiteral("Кварвин — расчёт материалов для гипсокартона"), &window);
        line->move(188, 7);
    } else if (std::strcmp(kind, "button") == 0) {
        auto* button = new QPushButton(QStringLiteral("Итог"), &window);
        button->setGeometry(210, 265, 284, 40);
        auto* box = new QPlainTextEdit(&window);
        box->setGeometry(514, 57, 292, 214);
        box->setReadOnly(true);
        QObject::connect(button, &QPushButton::clicked, box, [box] {
            const kvarvin::CeilingOutcome outcome = kvarvin::CalculateCeiling(
                kvarvin::startupMeasurementInputs(), kvarvin::ProgramSettings{}, nullptr,
                kvarvin::reportTimeText(std::time(nullptr)));
            const std::string_view text = outcome.output.reportLines.text();
            box->setPlainText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
        });
    }
    window.show();
    return app.exec();
}
