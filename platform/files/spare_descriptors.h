// Descriptors kept spare from the start of a run, for its end. The end of a
// run that writes files whole opens a few descriptors (each folder's lock,
// a hold on each file it replaces); where the limit on open files was
// lowered meanwhile (prlimit on a running process) or the system's table
// of open files filled, such an open would fail for want of a descriptor.
// Then a spare is given up, and the open tried again: it takes the lowest
// number free, that spare's or a lower one, which the lowered limit still
// allows as long as it is above the spare's number.
#pragma once

// Keeps `count` more descriptors open (of "/", O_PATH); each is given up at
// most once, below. 0; or, where one of them cannot be made now, the error
// number, none of them kept.
int KeepSpareDescriptors(int count);
// Closes up to `count` of the spares still kept: what the caller kept is let
// go with what it no longer needs them for, so that a process that writes
// many files keeps none for the files it is done with.
void LetGoSpareDescriptors(int count);
// openat(folder_fd, name, flags): a descriptor, or -1 and errno; where no
// descriptor is left (EMFILE, ENFILE), a spare is given up and the open
// tried again, while spares last.
int OpenWithSpare(int folder_fd, const char* name, int flags);
