#include "gui/qt_platform_services.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include <dlfcn.h>

#include "core/program_folders.h"
#include "online/addresses.h"
#include "online/online_module.h"
#include "online/page_fetch.h"

namespace kvarvin {
namespace {

// The network module, opened by the first refresh or web panel page and kept for the run:
// beside the program (a build or portable folder), else in its library folder. Without it
// the program stays off the network, as with the refresh turned off.
const OnlineModule* onlineModule() {
    static const OnlineModule* const module = []() -> const OnlineModule* {
        const std::filesystem::path folder = executableFolder();
        for (const std::filesystem::path& path :
             {folder / kOnlineModuleFile,
              folder / KVARVIN_ONLINE_MODULE_FOLDER / kOnlineModuleFile}) {
            void* library = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (library == nullptr)
                continue;
            if (const auto entry =
                    reinterpret_cast<OnlineModuleEntry>(::dlsym(library, kOnlineModuleEntry)))
                return entry();
            ::dlclose(library);
        }
        return nullptr;
    }();
    return module;
}

const QString kBoxTitle = QStringLiteral("Кварвин");

// Pages as the report engine lays them out, in a window of their own; it only shows them,
// so a report is never printed twice from the preview.
void showPreview(QPrinter& printer, const std::function<void(QPrinter&)>& paint, QWidget* parent) {
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Report Preview"));
    dialog.resize(640, 800);
    auto* layout = new QVBoxLayout(&dialog);
    auto* pages = new QPrintPreviewWidget(&printer, &dialog);
    QObject::connect(pages, &QPrintPreviewWidget::paintRequested, &dialog,
                     [&paint](QPrinter* target) { paint(*target); });
    pages->fitToWidth();
    layout->addWidget(pages);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    dialog.exec();
}

}  // namespace

QtPlatformServices::QtPlatformServices() = default;
QtPlatformServices::~QtPlatformServices() = default;

void QtPlatformServices::showInformation(const QString& text, QPoint topLeft) {
    QMessageBox box(QMessageBox::Information, kBoxTitle, text, QMessageBox::Ok);
    box.move(topLeft);  // an explicit position keeps the box where the caller put it
    box.exec();
}

void QtPlatformServices::showError(const QString& text) {
    QMessageBox box(QMessageBox::Critical, kBoxTitle, text, QMessageBox::Ok);
    box.exec();
}

void QtPlatformServices::openAddress(const QString& address) {
    // Addresses come from downloaded content too: nothing but a web page reaches the browser.
    const QUrl url(address.trimmed());
    if (addresses::isWebAddress(url))
        QDesktopServices::openUrl(url);
}

void QtPlatformServices::click() {
    clickSound_.play();
}

bool QtPlatformServices::choosePrintOutput(QPrinter& printer,
                                           const std::function<void(QPrinter&)>& paint) {
    QPrintDialog dialog(&printer);
    dialog.setWindowTitle(QStringLiteral("Output Options"));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintCollateCopies |
                      QAbstractPrintDialog::PrintShowPageSize);
    // Qt's dialog offers copies, collation, duplex, the printer or a file and the printer's
    // properties; the preview is added to its buttons.
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
        QPushButton* preview =
            buttons->addButton(QStringLiteral("Preview"), QDialogButtonBox::ActionRole);
        QObject::connect(preview, &QPushButton::clicked, &dialog,
                         [&] { showPreview(printer, paint, &dialog); });
    }
    return dialog.exec() == QDialog::Accepted;
}

void QtPlatformServices::showPrintStatus(const QString& text) {
    if (text.isEmpty()) {
        printStatus_.reset();
        return;
    }
    if (!printStatus_) {
        printStatus_ = std::make_unique<QProgressDialog>();
        printStatus_->setWindowTitle(QStringLiteral("Report Status"));
        printStatus_->setCancelButton(nullptr);
        printStatus_->setRange(0, 0);
        printStatus_->setMinimumDuration(0);
        printStatus_->setMinimumWidth(280);
    }
    printStatus_->setLabelText(text);
    printStatus_->show();
    // The engine works on this thread: let the box paint before the next page.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool QtPlatformServices::refreshContent(const std::filesystem::path& folder) {
    const std::optional<QUrl> server = addresses::contentServerFolder();
    const OnlineModule* online = server ? onlineModule() : nullptr;
    return online != nullptr && online->refreshContent(*server, folder);
}

void QtPlatformServices::fetchWebPanelPage(QObject* receiver,
                                           std::function<void(const QString& html)> shown) {
    const std::optional<QUrl> page = addresses::webPanelPage();
    if (const OnlineModule* online = page ? onlineModule() : nullptr) {
        online->fetchPage(page, receiver, std::move(shown));
        return;
    }
    QMetaObject::invokeMethod(
        receiver, [shown = std::move(shown)] { shown(kPageUnavailableNotice); },
        Qt::QueuedConnection);
}

void QtPlatformServices::prepareClick() {
    clickSound_.prepare();
}

QString QtPlatformServices::askSaveFileName(const QString& title, const QString& filter) {
    return QFileDialog::getSaveFileName(nullptr, title, QString(), filter);
}

}  // namespace kvarvin
