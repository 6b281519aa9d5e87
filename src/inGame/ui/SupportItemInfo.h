#pragma once
// An in-battle support item with a count: the free uses of an endless run, the
// rewards of endless stages and of the automatic runs.
namespace varnholt {

struct SupportItemInfo {
    SupportItemInfo(int id, int count) : id(id), count(count) {}

    int id;     // row id of the "supportItem" table
    int count;
};

}  // namespace varnholt
