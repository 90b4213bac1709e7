#pragma once

namespace kvarvin {

// A termination request (SIGTERM, SIGINT, SIGHUP at logout) closes the main window the way
// its close picture does, so the settings are saved and the working files removed; a save
// that fails then is reported on standard error, as nobody may be there to read a box.
class TForm1;

void closeOnTerminationSignal(TForm1& mainWindow);

}  // namespace kvarvin
