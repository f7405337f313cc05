#pragma once

// How the viewer gives the memory of a closed log back to the system. A plot
// of a big log holds hundreds of megabytes in a few large blocks; the C
// library (glibc) raises the size from which it maps blocks of their own
// each time such a block is freed, so the next log's blocks come from its
// heaps, which keep what is freed for the process. Both do nothing where the
// C library is another.

// Large blocks (from 128 KiB) are mapped on their own and unmapped when
// freed, whatever was freed before. Called once at start-up.
void returnLargeBlocksWhenFreed();

// Hands back what the process's heaps hold free (after a tab closed).
void releaseFreedMemory();
