#pragma once
// The field table of one row class: for each element name the member it fills,
// its kind taken from the member's type (see AStaticDataStruct):
//   int                          integer: the text read as a number, whole part
//   double                       real: the text read as a number
//   std::string                  text that starts empty: "0" becomes ""
//   std::optional<std::string>   text that starts unset: takes the text as it is
//   bool                         flag: "true" or "1"
//   std::vector<std::string>     list: the text split at "$"
//
// A table is built once per class (a function-local static). Finding a field by
// name follows the element order of the rows seen so far, so that the rows of a
// table, which repeat one order, find each field with a single comparison; a
// name out of that order falls back to a hash lookup. That learned order is the
// only state that changes, on the one game thread; it never changes a result.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace varnholt {

class AStaticDataStruct;

enum class SdsKind : std::uint8_t { Integer, Real, Text, UnsetText, Flag, List };

class SdsField {
public:
    template <class Row, class T>
    SdsField(std::string_view name, T Row::*member) : _name(name), _kind(kindOf<T>()) {
        static_assert(std::is_base_of_v<AStaticDataStruct, Row>, "a field of a row class");
        // A member of the row class, reached through the base (the row is always
        // of that class when its table is used).
        auto base = static_cast<T AStaticDataStruct::*>(member);
        if constexpr (std::is_same_v<T, int>) _member.integer = base;
        else if constexpr (std::is_same_v<T, double>) _member.real = base;
        else if constexpr (std::is_same_v<T, std::string>) _member.text = base;
        else if constexpr (std::is_same_v<T, std::optional<std::string>>) _member.unsetText = base;
        else if constexpr (std::is_same_v<T, bool>) _member.flag = base;
        else _member.list = base;
        _setter = setterOf(_kind);
    }

    [[nodiscard]] const std::string& name() const { return _name; }
    [[nodiscard]] SdsKind kind() const { return _kind; }
    // Converts the element text by the field's current value and stores it.
    void set(AStaticDataStruct& row, std::string_view text) const;
    // The same for a text as the XML parser gives it (ending at its NUL).
    void set(AStaticDataStruct& row, const char* text) const { _setter(*this, row, text); }

private:
    // One conversion per kind, each a small function of its own: the rows of a
    // table are filled a field at a time by the ten thousand.
    using Setter = void (*)(const SdsField&, AStaticDataStruct&, const char*);
    static Setter setterOf(SdsKind kind);
    static void setInteger(const SdsField& f, AStaticDataStruct& row, const char* text);
    static void setReal(const SdsField& f, AStaticDataStruct& row, const char* text);
    static void setText(const SdsField& f, AStaticDataStruct& row, const char* text);
    static void setUnsetText(const SdsField& f, AStaticDataStruct& row, const char* text);
    static void setFlag(const SdsField& f, AStaticDataStruct& row, const char* text);
    static void setList(const SdsField& f, AStaticDataStruct& row, const char* text);

    template <class T>
    static constexpr SdsKind kindOf() {
        if constexpr (std::is_same_v<T, int>) return SdsKind::Integer;
        else if constexpr (std::is_same_v<T, double>) return SdsKind::Real;
        else if constexpr (std::is_same_v<T, std::string>) return SdsKind::Text;
        else if constexpr (std::is_same_v<T, std::optional<std::string>>) return SdsKind::UnsetText;
        else if constexpr (std::is_same_v<T, bool>) return SdsKind::Flag;
        else {
            static_assert(std::is_same_v<T, std::vector<std::string>>,
                          "row fields are int, double, std::string, std::optional<std::string>, bool "
                          "or std::vector<std::string>");
            return SdsKind::List;
        }
    }

    union Member {
        int AStaticDataStruct::*integer;
        double AStaticDataStruct::*real;
        std::string AStaticDataStruct::*text;
        std::optional<std::string> AStaticDataStruct::*unsetText;
        bool AStaticDataStruct::*flag;
        std::vector<std::string> AStaticDataStruct::*list;
    };

    std::string _name;
    SdsKind _kind;
    Setter _setter = nullptr;
    Member _member{};
};

class SdsFieldTable {
public:
    // The key field "id" comes first, then the given fields.
    SdsFieldTable(std::string_view className, std::initializer_list<SdsField> fields);
    SdsFieldTable(const SdsFieldTable&) = delete;
    SdsFieldTable& operator=(const SdsFieldTable&) = delete;

    [[nodiscard]] const std::string& className() const { return _className; }
    [[nodiscard]] std::size_t size() const { return _fields.size(); }
    [[nodiscard]] const SdsField& operator[](std::size_t i) const { return _fields[i]; }

    // Begins a row: the next find() expects the first element of the last row.
    void startRow() const { _last = static_cast<std::uint16_t>(_fields.size()); }
    // The field of that element name, or nullptr.
    [[nodiscard]] const SdsField* find(std::string_view name) const;
    // The same for a name as the XML parser gives it (no length yet). Checking
    // the expected field needs no length of the name: a byte loop over the
    // expected name and its NUL (the names are short; a library call costs
    // more). A shorter name differs at its own NUL, so the loop never reads past it.
    [[nodiscard]] const SdsField* find(const char* name) const {
        const Expected& next = _expected[_last];
        const char* e = next.name;
        std::size_t i = 0;
        while (name[i] == e[i]) {
            if (e[i] == '\0') {
                _last = next.field;
                return &_fields[next.field];
            }
            ++i;
        }
        return find(std::string_view(name));
    }

private:
    // The field that followed another one last time, and its name.
    struct Expected {
        const char* name;
        std::uint16_t field;
    };
    void expect(std::uint16_t after, std::uint16_t field) const {
        _expected[after] = {_fields[field].name().c_str(), field};
    }

    std::string _className;
    std::vector<SdsField> _fields;
    std::unordered_map<std::string_view, std::uint16_t> _index;
    // _expected[i]: the field that followed field i last time; _expected[size()]:
    // the first field of the last row.
    mutable std::vector<Expected> _expected;
    mutable std::uint16_t _last = 0;
};

}  // namespace varnholt

// One entry of a field table: the element `name` fills the member `_name`.
#define SDS_FIELD(Row, name) ::varnholt::SdsField(#name, &Row::_##name)
