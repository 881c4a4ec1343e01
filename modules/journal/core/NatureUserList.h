#pragma once
// The list of nature users read from an XML data packet and added to the register B0002 with the
// regions they are listed in (SPISOKKR): an enterprise whose taxpayer number the register knows,
// as a number or as a code, or that has none, is a match and stays as it is.

#include <QString>
#include <functional>

class TDataPacket;

namespace tattler {

class TDM;

struct TNatureUserCounts
{
    int Read = 0;
    int Matches = 0;
    int Added = 0;
};

// Walks the packet's rows from the first; Progress is told the counts after each row. Every
// statement is committed at once.
TNatureUserCounts LoadNatureUsers(TDM& dm, TDataPacket& packet,
                                  const std::function<void(const TNatureUserCounts&)>& progress = {});

}   // namespace tattler
