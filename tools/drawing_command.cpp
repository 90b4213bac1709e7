/*
 * Renders a drawing job and writes its pictures through QSaveFile, which writes to a temporary
 * file and replaces the target only on commit. writePicture saves one picture and returns the
 * uncommitted file. writeWorkingDrawing gathers these files and commits them only after every
 * picture has been saved.
 */
#include "tools/drawing_command.h"

#include <QSaveFile>
#include <memory>
#include <vector>

#include "core/error.h"
#include "drawing/file_names.h"
#include "tools/calc_arguments.h"

namespace kvarvin {
namespace {

QString qtPath(const std::filesystem::path& path) {
    return qtFilePath(path);
}

std::unique_ptr<QSaveFile> writePicture(const QImage& picture, const std::filesystem::path& file) {
    auto out = std::make_unique<QSaveFile>(qtPath(file));
    QString ext = qtPath(file.extension()).toLower();
    // Any extension other than .png, compared case-insensitively, gets JPEG at quality 92. For
    // example, "plan.PNG" is written as PNG, while "plan.jpeg" and "plan.bmp" are both written as
    // JPEG.
    const char* format = ext == QLatin1String(".png") ? "PNG" : "JPEG";
    if (!out->open(QIODevice::WriteOnly) ||
        !picture.save(out.get(), format, format[0] == 'J' ? 92 : -1))
        throw Error("не удалось записать чертеж в файл " + file.string());
    return out;
}

}  // namespace

void writeWorkingDrawing(const DrawingJob& job, const std::filesystem::path& file) {
    const DrawnSurfaces surfaces = makeWorkingDrawing(job);
    std::vector<std::unique_ptr<QSaveFile>> files;
    files.push_back(writePicture(surfaces.image1, file));
    if (job.kind == DrawingKind::Room)
        files.push_back(writePicture(surfaces.image3, secondDrawingFile(file)));
    // Every picture is complete before any of them replaces its file.
    for (const auto& f : files) {
        if (!f->commit())
            throw Error("не удалось записать чертеж в файл " + f->fileName().toStdString());
    }
}

}  // namespace kvarvin
