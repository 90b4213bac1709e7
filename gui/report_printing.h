#pragma once

#include <QString>
#include <filesystem>

namespace kvarvin {

class PlatformServices;

// Prints `text` (lines joined by CR LF) through the report layout projectk.rav in the shipped
// folder `folder`:
// the text becomes the parameter "MemoText1", the print dialog offers the default printer,
// the engine's progress shows while the pages are made and printed. Returns false when the
// user cancelled the dialog. Throws Error when the layout cannot be read, there is no printer
// or printing fails.
bool RunPrintJob(const QString& text, const std::filesystem::path& folder,
                 PlatformServices& platform);

}  // namespace kvarvin
