#pragma once
// Numbers of the gift packages: the package id (pid) shared by the server, the package tables and
// the package engine.

#include <array>

namespace mj::PackageIdConfig {

inline constexpr int kHuiGui = 5;            // returning-player package
inline constexpr int kPackage07 = 7;         // luck-turn package
inline constexpr int kPoChan = 10;           // bankrupt package
inline constexpr int kPoChanKuaiChong = 13;  // bankrupt quick-recharge package
inline constexpr int kPackage18 = 18;
inline constexpr int kPackage19 = 19;  // also an entry of the activity centre
inline constexpr int kPackage20 = 20;  // first-recharge package
inline constexpr int kPackage22 = 22;
inline constexpr int kPackage23 = 23;
inline constexpr int kPackage24 = 24;
inline constexpr int kPackage25 = 25;
inline constexpr int kPackage26 = 26;
inline constexpr int kPackage27 = 27;
inline constexpr int kPackage28 = 28;
inline constexpr int kPackage29 = 29;
inline constexpr int kPackage30 = 30;
inline constexpr int kPackage31 = 31;
inline constexpr int kPackage33 = 33;
inline constexpr int kPackage34 = 34;
inline constexpr int kPackage35 = 35;
inline constexpr int kPackage36 = 36;
inline constexpr int kPackage37 = 37;
inline constexpr int kPackage38 = 38;
inline constexpr int kPackage39 = 39;

// Every package number above (there are no packages 21 and 32).
inline constexpr std::array<int, 24> kAllPackageIds = {
    kHuiGui,    kPackage07, kPoChan,    kPoChanKuaiChong, kPackage18, kPackage19, kPackage20, kPackage22,
    kPackage23, kPackage24, kPackage25, kPackage26,       kPackage27, kPackage28, kPackage29, kPackage30,
    kPackage31, kPackage33, kPackage34, kPackage35,       kPackage36, kPackage37, kPackage38, kPackage39,
};

}  // namespace mj::PackageIdConfig
