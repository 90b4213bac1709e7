#include "gui/report_printing.h"

#include <QPrinter>
#include <QPrinterInfo>

#include "core/error.h"
#include "gui/platform_services.h"
#include "print/report_engine.h"
#include "print/report_layout.h"

namespace kvarvin {
namespace {

// Closes the progress box however the printing ends.
class StatusBox {
  public:
    explicit StatusBox(PlatformServices& platform) : platform_(platform) {}
    ~StatusBox() { platform_.showPrintStatus(QString()); }
    StatusBox(const StatusBox&) = delete;
    StatusBox& operator=(const StatusBox&) = delete;
    void show(const QString& text) { platform_.showPrintStatus(text); }

  private:
    PlatformServices& platform_;
};

}  // namespace

bool RunPrintJob(const QString& text, const std::filesystem::path& folder,
                 PlatformServices& platform) {
    const ReportLayout layout = readReportLayout(folder / kReportLayoutFileName);
    const ReportParameters parameters{{QString::fromLatin1(kReportTextParameter), text}};

    QPrinter printer(QPrinter::HighResolution);  // the system's default printer
    printer.setDocName(QString::fromLatin1(kReportJobName));
    printer.setCreator(QStringLiteral("Кварвин"));
    applyReportPage(layout, printer);
    // The preview paints inside Qt's event handling, where nothing may be thrown; a page it
    // cannot paint stays blank and printing itself reports the error.
    const auto paintPreview = [&](QPrinter& target) {
        try {
            printReport(layout, parameters, target);
        } catch (const std::exception&) {
        }
    };
    if (!platform.choosePrintOutput(printer, paintPreview))
        return false;
    // Without a printer Qt offers a PDF file; a destination neither a printer of the system
    // nor a named file cannot be printed on.
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        if (printer.outputFileName().isEmpty())
            throw Error("Нет принтера и не выбран файл: печать невозможна.");
    } else if (!QPrinterInfo::availablePrinterNames().contains(printer.printerName())) {
        const QString name = printer.printerName();
        throw Error(name.isEmpty()
                        ? std::string("Нет принтера: печать невозможна.")
                        : "Нет принтера «" + name.toStdString() + "»: печать невозможна.");
    }
    StatusBox status(platform);
    printReport(layout, parameters, printer, [&status](const QString& s) { status.show(s); });
    return true;
}

}  // namespace kvarvin
