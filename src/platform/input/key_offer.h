// The keys a screen answers, offered to a user without a keyboard (the web
// page's touch strip): each offer is the key sent when it is taken, its
// name on a key cap, and what it does there in the screen's own words. A
// screen's offers are made from its own key table (keyOffersOf), so a key
// the table answers is never missing from the strip.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "platform/input/keys.h"

namespace kestravo::platform {

struct KeyOffer {
    Key key;                // sent when the offer is taken
    std::string_view does;  // what the screen says the key does ("custom size"); empty where it says nothing
    bool screenDump = false;  // Print Screen, which is no key of the table (the drawing asks for it)

    static constexpr KeyOffer printScreen(std::string_view does) { return {Key::none(), does, true}; }
};

// The offers of a key table, in its order: one for each row (with `on`, a
// KeyPattern, and `does`), its key as a keyboard types it. A row whose key
// an earlier row offers already in the other case ('c' after 'C') adds
// nothing: the strip's letter answers either way.
template <std::size_t N>
struct KeyOffers {
    std::array<KeyOffer, N> offers{};
    std::size_t count = 0;

    constexpr std::span<const KeyOffer> all() const { return {offers.data(), count}; }
};

namespace detail {

constexpr int upperCase(int c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }

constexpr bool offersAlready(std::span<const KeyOffer> offers, Key key) {
    for (const KeyOffer& o : offers)
        if (o.key.kind == key.kind && (key.isPlain() ? upperCase(o.key.code()) == upperCase(key.code()) : o.key == key))
            return true;
    return false;
}

}  // namespace detail

template <class Row, std::size_t N>
constexpr KeyOffers<N> keyOffersOf(const std::array<Row, N>& table) {
    KeyOffers<N> out;
    for (const Row& row : table) {
        const Key key = row.on.typed();
        if (detail::offersAlready({out.offers.data(), out.count}, key)) continue;
        out.offers[out.count++] = {key, row.does};
    }
    return out;
}

// The name on the key's cap: "↑", "PgDn", "Enter", "Esc", "F9", "Alt-F1",
// a character as itself (a letter in upper case); "Print Screen" for the
// screen dump.
std::string keyCapName(const KeyOffer& offer);

}  // namespace kestravo::platform
