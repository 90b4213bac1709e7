#pragma once

class QWidget;

namespace kvarvin {

// A termination request (SIGTERM, SIGINT, SIGHUP at logout) closes the main window the way
// its close picture does, so the settings are saved and the working files removed.
void closeOnTerminationSignal(QWidget& mainWindow);

}  // namespace kvarvin
