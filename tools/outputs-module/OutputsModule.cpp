// griva-outputs.so: the GIS export and GIS input for griva-convert, and
// the test of the picture's and the export's names.
#include "outputs-module/OutputsModule.h"

#include "engine/io/InOutError.h"
#include "engine/io/PictureName.h"
#include "engine/io/StopSignals.h"
#include "export/BoundaryExport.h"
#include "export/GisImport.h"
#include "outputs-module/NameClashes.h"

// Appends one error for each bad name and each clash, so all are reported in one go; it never
// clears what problems already holds, and it writes nothing.
extern "C" __attribute__((visibility("default"))) void GrivaCheckOutputs(const OutputsRequest* request,
                                                                         OutputsProblems* problems)
{
    if (!request->plotPath.empty() && !PictureFormatOf(request->plotPath))
        problems->errors.push_back("--plot: '" + request->plotPath + "' must end in .svg or .png");
    if (!request->exportPath.empty() && !ExportFormatOf(request->exportPath))
        problems->errors.push_back("--export: '" + request->exportPath + "' must end in " + ExportExtensions);
    for (auto& clash : NameClashes(*request)) problems->errors.push_back(std::move(clash));
}

// Writes only the export; the picture comes from GrivaWritePicture.
extern "C" __attribute__((visibility("default"))) void GrivaWriteOutputs(const Boundary* boundary,
                                                                         const OutputsRequest* request,
                                                                         OutputsProblems* problems)
{
    // The module has its own copy of the engine, and so of the flags the
    // signal handlers set: its handlers take over while it writes.
    StopSignals::Install();
    // A signal while writing throws Interrupted; Settle runs before the signal is recorded, and a
    // nonzero stopSignal alone is enough to make problems non-empty.
    try {
        // With no export name, problems is left untouched.
        if (!request->exportPath.empty()) {
            std::vector<std::string> warnings;
            const std::string error = ExportBoundary(*boundary, request->exportPath, &warnings);
            // Warnings are passed on even when an error follows, each led by the option.
            for (const auto& warning : warnings) problems->warnings.push_back("--export: " + warning);
            if (!error.empty())
                problems->errors.push_back("--export: cannot write " + request->exportPath + ": " + error);
        }
    } catch (const Interrupted& stop) {
        StopSignals::Settle();
        problems->stopSignal = stop.signal();
    }
}

extern "C" __attribute__((visibility("default"))) void GrivaReadInput(const InputRequest* request,
                                                                      PointSource* source,
                                                                      OutputsProblems* problems)
{
    // The datum stays unset unless --datum was given, so the import can tell a chosen datum from
    // none.
    GisImportRequest import{request->path, request->layer, request->frame, std::nullopt};
    if (request->datumGiven) import.datum = request->datum;
    // The import's one error string becomes one line, led by the file's name.
    if (const std::string error = ImportGisFile(import, *source); !error.empty())
        problems->errors.push_back(request->path + ": " + error);
}
