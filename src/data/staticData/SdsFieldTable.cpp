/*
 * Turns element text into row members: the table finds the field for an element name, and the
 * field's setter, picked once from its kind, converts the text and writes it through a member
 * pointer. Lookups guess that fields follow each other as they did before; a wrong guess costs a
 * hash lookup and corrects itself. The guesses are mutable members written by const calls, so two
 * threads must not search one table at once.
 */
#include "data/staticData/SdsFieldTable.h"

#include <cstring>

#include "data/staticData/AStaticDataStruct.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/detail/NumberText.h"

namespace varnholt {

// The setters read up to a NUL, which a string_view need not have, hence the copy.
void SdsField::set(AStaticDataStruct& row, std::string_view text) const { set(row, std::string(text).c_str()); }

SdsField::Setter SdsField::setterOf(SdsKind kind) {
    switch (kind) {
        case SdsKind::Integer: return &setInteger;
        case SdsKind::Real: return &setReal;
        case SdsKind::Text: return &setText;
        case SdsKind::UnsetText: return &setUnsetText;
        case SdsKind::Flag: return &setFlag;
        case SdsKind::List: return &setList;
    }
    return &setText;
}

// The same results as StaticData::changeType, with the common forms read in
// place.
void SdsField::setInteger(const SdsField& f, AStaticDataStruct& row, const char* text) {
    auto& v = row.*f._member.integer;
    if (!detail::readPlainInt(text, v)) v = StaticData::changeType(v, text);
}

void SdsField::setReal(const SdsField& f, AStaticDataStruct& row, const char* text) {
    auto& v = row.*f._member.real;
    double number = 0;
    v = detail::readPlainDecimal(text, nullptr, number) ? number : StaticData::changeType(v, text);
}

void SdsField::setText(const SdsField& f, AStaticDataStruct& row, const char* text) {
    auto& v = row.*f._member.text;
    if (text[0] == '0' && text[1] == '\0')
        v.clear();
    else
        v.assign(text);
}

void SdsField::setUnsetText(const SdsField& f, AStaticDataStruct& row, const char* text) {
    // Unset, it takes the text as it is; once set it is a text as above.
    auto& v = row.*f._member.unsetText;
    // Only the first text is kept raw: given "0" twice, the field holds "0" and then a set but
    // empty string.
    if (!v)
        v.emplace(text);
    else if (text[0] == '0' && text[1] == '\0')
        v->clear();
    else
        v->assign(text);
}

// Matches whole texts and minds the case: "10" and "True" both give false.
void SdsField::setFlag(const SdsField& f, AStaticDataStruct& row, const char* text) {
    row.*f._member.flag = text[0] == '1' ? text[1] == '\0' : text[0] == 't' && std::strcmp(text, "true") == 0;
}

void SdsField::setList(const SdsField& f, AStaticDataStruct& row, const char* text) {
    // The parts between "$", counted first so that the list is sized once.
    auto& v = row.*f._member.list;
    v.clear();
    if (!*text) return;
    std::size_t parts = 1;
    const char* p = text;
    // Leaves p on the NUL, which ends the cutting loop and the last part. "a$$b" counts 3 parts
    // and stores "a", "" and "b".
    for (; *p; ++p) parts += *p == '$';
    v.reserve(parts);
    for (const char* cut = text; cut != p; ++cut) {
        if (*cut != '$') continue;
        v.emplace_back(text, static_cast<std::size_t>(cut - text));
        text = cut + 1;
    }
    v.emplace_back(text, static_cast<std::size_t>(p - text));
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
    _expected.resize(_fields.size() + 1);
    for (std::size_t i = 0; i < _fields.size(); ++i)
        expect(static_cast<std::uint16_t>(i), static_cast<std::uint16_t>((i + 1) % _fields.size()));
    // The extra slot past the last field stands for the start of a row: with 3 fields, slot 3
    // expects field 0, the id.
    expect(static_cast<std::uint16_t>(_fields.size()), 0);
    _last = static_cast<std::uint16_t>(_fields.size());
}

const SdsField* SdsFieldTable::find(std::string_view name) const {
    const Expected& next = _expected[_last];
    if (std::string_view(next.name) == name) {
        _last = next.field;
        return &_fields[next.field];
    }
    auto it = _index.find(name);
    if (it == _index.end()) return nullptr;
    // Learns the new successor: if "c" came after "a" where "b" was expected, the next such row
    // finds "c" at once. An unknown name has returned above without touching _last, so the element
    // after it is still compared with the successor of the last known one.
    expect(_last, it->second);
    _last = it->second;
    return &_fields[it->second];
}

}  // namespace varnholt
