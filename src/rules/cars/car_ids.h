#pragma once

#include "core/enum_names.h"

namespace Tavro {

/// A car model. Players never see these names: a model is shown under its localised one.
NAMED_ENUM(CarPrefabID, int, VwGolfGT6 = 1, CobraMustang = 2, Mazda3 = 3, Bmw3E30 = 4, PegeotRCZ = 5,
           HondaCivic = 6, Lada2101 = 7, Sx240 = 8, Gt86 = 9, Ae86 = 10, Supra = 11, Rx7 = 12, Silvia = 13,
           Skyline = 14, Comaro = 15, Zaz = 16, Challenger = 17, Evo8 = 18, Mersedes = 19, Z350 = 20,
           X5m = 21, Srt8 = 22, GtCont = 23, Rs5 = 24, ChavelSS = 25, CobraG500 = 26, H1 = 27, Charger = 28,
           Boss67 = 29, Impreza = 30, Viper = 31, NissanGTR = 32, AudiR8 = 33, newPremCar = 34);

/// A car of class k has k + 1 equipment slots.
NAMED_ENUM(CarClass, int, A = 1, A1, A2, B, C, D, F);

NAMED_ENUM(CarTier, int, none, common, rare, epic);

NAMED_ENUM(Country, int, unknown, germany, ussr, russia, japan, usa, china, korea, italy, france, britain);

NAMED_ENUM(SkinVariantRarity, int, none, common, rare, varyRare, unique = 10);

enum class TireID { civil = 1, offroad = 10 };

}  // namespace Tavro
