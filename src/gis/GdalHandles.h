// Owning handles for GDAL's datasets and coordinate transformations, so
// that every way out of a function closes them.
#pragma once

#include <gdal_priv.h>
#include <ogr_spatialref.h>

#include <memory>

// GDAL closes a dataset, and so flushes it, when its handle is deleted.
struct DatasetCloser {
    void operator()(GDALDataset* dataset) const { GDALClose(dataset); }
};
using Dataset = std::unique_ptr<GDALDataset, DatasetCloser>;

struct TransformDeleter {
    void operator()(OGRCoordinateTransformation* transform) const
    {
        OGRCoordinateTransformation::DestroyCT(transform);
    }
};
