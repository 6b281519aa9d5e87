#include "data/staticData/SdsFieldTable.h"

#include <cstring>

#include "data/staticData/AStaticDataStruct.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/detail/NumberText.h"

namespace varnholt {

void SdsField::set(AStaticDataStruct& row, std::string_view text) const { set(row, std::string(text).c_str()); }

void SdsField::set(AStaticDataStruct& row, const char* text) const {
    // The same results as StaticData::changeType, with the common forms read in
    // place: the rows of a table are filled by the thousand.
    switch (_kind) {
        case SdsKind::Integer: {
            auto& v = row.*_member.integer;
            if (!detail::readPlainInt(text, v)) v = StaticData::changeType(v, text);
            break;
        }
        case SdsKind::Real: {
            auto& v = row.*_member.real;
            double number = 0;
            v = detail::readPlainDecimal(text, nullptr, number) ? number : StaticData::changeType(v, text);
            break;
        }
        case SdsKind::Text: {
            auto& v = row.*_member.text;
            if (text[0] == '0' && text[1] == '\0')
                v.clear();
            else
                v.assign(text);
            break;
        }
        case SdsKind::UnsetText: {
            // Unset, it takes the text as it is; once set it is a text as above.
            auto& v = row.*_member.unsetText;
            if (!v)
                v.emplace(text);
            else if (text[0] == '0' && text[1] == '\0')
                v->clear();
            else
                v->assign(text);
            break;
        }
        case SdsKind::Flag: {
            auto& v = row.*_member.flag;
            v = std::strcmp(text, "true") == 0 || std::strcmp(text, "1") == 0;
            break;
        }
        case SdsKind::List: {
            // The parts between "$", counted first so that the list is sized once.
            auto& v = row.*_member.list;
            v.clear();
            if (!*text) break;
            std::size_t parts = 1;
            const char* p = text;
            for (; *p; ++p) parts += *p == '$';
            v.reserve(parts);
            for (const char* cut = text; cut != p; ++cut) {
                if (*cut != '$') continue;
                v.emplace_back(text, static_cast<std::size_t>(cut - text));
                text = cut + 1;
            }
            v.emplace_back(text, static_cast<std::size_t>(p - text));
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

const SdsField* SdsFieldTable::find(const char* name) const {
    // Checking the expected field needs no length of the name: a byte loop over
    // the expected name and its NUL (the names are short; a library call costs
    // more). A shorter name differs at its own NUL, so the loop never reads past it.
    std::uint16_t guess = _next[_last];
    const std::string& expected = _fields[guess].name();
    const char* e = expected.c_str();
    const std::size_t n = expected.size() + 1;
    std::size_t i = 0;
    while (i < n && name[i] == e[i]) ++i;
    if (i == n) {
        _last = guess;
        return &_fields[guess];
    }
    return find(std::string_view(name));
}

}  // namespace varnholt
