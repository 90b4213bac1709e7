#include "gui/qt_platform_services.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

namespace kvarvin {
namespace {

const QString kBoxTitle = QStringLiteral("Кварвин");

}  // namespace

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
    QDesktopServices::openUrl(QUrl(address));
}

void QtPlatformServices::click() {
    clickSound_.play();
}

}  // namespace kvarvin
