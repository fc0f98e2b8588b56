// glibc gives the top of its heap back to the system whenever more than
// 128 KiB of it lies free. GDAL's GeoJSON and KML writers build each
// feature's text in strings that grow to tens of kilobytes and are freed
// again, so at every feature the heap went back and was taken again: at
// a million points that cost a third of a GeoJSON export's processor time
// (system calls, page faults, TLB flushes) and most of its variation from
// run to run on a busy machine. While a HeapKeeping lives, up to 64 MiB
// of free heap is kept instead; the limit is put back after.
#pragma once

class HeapKeeping {
public:
    HeapKeeping();
    ~HeapKeeping();
    HeapKeeping(const HeapKeeping&) = delete;
    HeapKeeping& operator=(const HeapKeeping&) = delete;
};
