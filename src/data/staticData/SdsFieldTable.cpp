#include "data/staticData/SdsFieldTable.h"

#include "data/staticData/AStaticDataStruct.h"
#include "data/staticData/StaticData.h"

namespace varnholt {

void SdsField::set(AStaticDataStruct& row, std::string_view text) const {
    switch (_kind) {
        case SdsKind::Integer: {
            auto& v = row.*_member.integer;
            v = StaticData::changeType(v, text);
            break;
        }
        case SdsKind::Real: {
            auto& v = row.*_member.real;
            v = StaticData::changeType(v, text);
            break;
        }
        case SdsKind::Text: {
            // Assigned in place: the rows of a table are filled by the thousand.
            auto& v = row.*_member.text;
            if (text == "0")
                v.clear();
            else
                v.assign(text);
            break;
        }
        case SdsKind::UnsetText: {
            auto& v = row.*_member.unsetText;
            v = StaticData::changeType(v, text);
            break;
        }
        case SdsKind::Flag: {
            auto& v = row.*_member.flag;
            v = StaticData::changeType(v, text);
            break;
        }
        case SdsKind::List: {
            auto& v = row.*_member.list;
            v = StaticData::changeType(v, text);
            break;
        }
    }
}

SdsFieldTable::SdsFieldTable(std::string_view className, std::initializer_list<SdsField> fields)
    : _className(className) {
    _fields.reserve(fields.size() + 1);
    _fields.emplace_back("id", &AStaticDataStruct::_id);
    _fields.insert(_fields.end(), fields.begin(), fields.end());
    // The vector is complete: the names stay where they are from here on.
    for (std::size_t i = 0; i < _fields.size(); ++i)
        _index.emplace(std::string_view(_fields[i].name()), static_cast<std::uint16_t>(i));
    // Until rows have been seen, guess the declared order.
    _next.resize(_fields.size() + 1);
    for (std::size_t i = 0; i < _fields.size(); ++i) _next[i] = static_cast<std::uint16_t>((i + 1) % _fields.size());
    _next[_fields.size()] = 0;
    _last = static_cast<std::uint16_t>(_fields.size());
}

const SdsField* SdsFieldTable::find(std::string_view name) const {
    std::uint16_t guess = _next[_last];
    if (_fields[guess].name() == name) {
        _last = guess;
        return &_fields[guess];
    }
    auto it = _index.find(name);
    if (it == _index.end()) return nullptr;
    _next[_last] = it->second;
    _last = it->second;
    return &_fields[it->second];
}

}  // namespace varnholt
