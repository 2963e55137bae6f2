#pragma once

#include "engine/core/Type.h"
#include "game/data/CurrencyType.h"

namespace fh {

/// The player's balances.
struct CurrencyData {
    static void Describe(Type<CurrencyData>& type);

    /// The starting balances.
    CurrencyData();

    /// A negative amount spends. There is no floor: the caller checks the balance first.
    void AddCurrency(CurrencyType type, BigDouble value);
    /// A currency that the save lacks is added at 0.
    const Cell<BigDouble>& GetCurrencyByType(CurrencyType type) { return _currencyDict[type]; }

    OrderedMap<CurrencyType, Cell<BigDouble>> _currencyDict;
};

} // namespace fh
