/*
 * Ranks exit statuses by severity, so Worse keeps Failed (rank 2) over Warnings (rank 1), and a
 * tie keeps a.
 */
#include "ExitStatus.h"

namespace {

int Rank(int status)
{
    switch (status) {
    case ExitStatus::Done: return 0;
    case ExitStatus::Warnings: return 1;
    case ExitStatus::Failed: return 2;
    case ExitStatus::Usage: return 3;
    default: return 4;  // cancelled or stopped by a signal
    }
}

}  // namespace

int ExitStatus::Worse(int a, int b)
{
    return Rank(b) > Rank(a) ? b : a;
}
