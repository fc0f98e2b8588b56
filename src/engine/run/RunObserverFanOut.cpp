/*
 * Passes each observer call on to the list fixed at construction, in list order. The constructor
 * drops nulls, so the loops below call every entry without a check.
 */
#include "engine/run/RunObserverFanOut.h"

#include <algorithm>

RunObserverFanOut::RunObserverFanOut(std::initializer_list<RunObserver*> observers)
{
    for (RunObserver* observer : observers)
        if (observer) observers_.push_back(observer);
}

void RunObserverFanOut::Reported(const OddInput& odd)
{
    for (RunObserver* observer : observers_) observer->Reported(odd);
}

void RunObserverFanOut::Tick(const RunProgress& progress)
{
    for (RunObserver* observer : observers_) observer->Tick(progress);
}

void RunObserverFanOut::PointWritten(std::int64_t easting, std::int64_t northing)
{
    for (RunObserver* observer : observers_) observer->PointWritten(easting, northing);
}

void RunObserverFanOut::SegmentEnded()
{
    for (RunObserver* observer : observers_) observer->SegmentEnded();
}

bool RunObserverFanOut::ReportsEnd() const
{
    // True as soon as one observer returns true. With no observers it is false, and the run then
    // shows its own finished box.
    return std::any_of(observers_.begin(), observers_.end(), [](const RunObserver* o) { return o->ReportsEnd(); });
}
