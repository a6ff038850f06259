#pragma once

// While it lives, freed heap memory stays with the process instead of going back to the system.
// Every properties file of a scan builds and drops a document of a few hundred kilobytes; without
// this the C library returns that memory after each file and faults it in again for the next.
// Large blocks, such as the tables of all scenarios, come from that heap too.
class HeapRetention
{
public:
    HeapRetention();
    ~HeapRetention();
    HeapRetention(const HeapRetention&) = delete;
    HeapRetention& operator=(const HeapRetention&) = delete;
};
