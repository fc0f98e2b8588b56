// griva-gis.so: the GIS export and GIS input for griva-convert, and the
// test of the picture's and the export's formats.
#include "engine/io/FileFormats.h"
#include "engine/io/InOutError.h"
#include "engine/io/StopSignals.h"
#include "gis/BoundaryExport.h"
#include "gis/GisImport.h"
#include "modules/ModuleInterface.h"

// An error is added for each non-empty path whose extension FormatOf does not find among its
// formats; an empty path is not checked.
extern "C" __attribute__((visibility("default"))) void GrivaCheckOutputs(const OutputsRequest* request,
                                                                         OutputsProblems* problems)
{
    if (!request->plotPath.empty() && !FormatOf(request->plotPath, PictureFiles))
        problems->errors.push_back("--plot: '" + request->plotPath + "' must end in " + ExtensionList(PictureFiles));
    if (!request->exportPath.empty() && !FormatOf(request->exportPath, ExportFiles))
        problems->errors.push_back("--export: '" + request->exportPath + "' must end in " + ExtensionList(ExportFiles));
}

// The stop requests are the program's own, handed over when the module
// was loaded: a signal during the export stops it.
extern "C" __attribute__((visibility("default"))) void GrivaWriteOutputs(const Boundary* boundary,
                                                                         const OutputsRequest* request,
                                                                         OutputsProblems* problems)
{
    try {
        // An empty export path writes nothing and leaves `problems` untouched.
        if (!request->exportPath.empty()) {
            std::vector<std::string> warnings;
            const std::string error = ExportBoundary(*boundary, request->exportPath, &warnings);
            // Warnings are passed on, prefixed with the option, even when the export then fails.
            for (const auto& warning : warnings) problems->warnings.push_back("--export: " + warning);
            // ExportBoundary reports a failure as a non-empty string; only Interrupted is caught
            // as an exception here.
            if (!error.empty())
                problems->errors.push_back("--export: cannot write " + request->exportPath + ": " + error);
        }
    } catch (const Interrupted& stop) {
        StopSignals::Settle();
        // An interrupted export records no error, only the signal in stopSignal for the caller.
        problems->stopSignal = stop.signal();
    }
}

extern "C" __attribute__((visibility("default"))) void GrivaReadInput(const InputRequest* request,
                                                                      PointSource* source,
                                                                      OutputsProblems* problems)
{
    GisImportRequest import{request->path, request->layer, request->frame, std::nullopt};
    // Without datumGiven the datum stays empty and is left to ImportGisFile.
    if (request->datumGiven) import.datum = request->datum;
    try {
        if (const std::string error = ImportGisFile(import, *source); !error.empty())
            problems->errors.push_back(request->path + ": " + error);
    } catch (const Interrupted& stop) {
        StopSignals::Settle();
        *source = PointSource{};
        problems->stopSignal = stop.signal();
    }
}
