/*
 * Builds each model variant's factory key table from compact text notation and answers queries for
 * default codes, modes and trigger values. A family's entry gives Top and Fn layer strings, an Fn2
 * rule and one rule string for each of variants 1 to 3. BuildDefaultTable writes the layers, then
 * applies the variant's clauses. AllFactoryTables builds all twenty-by-four tables once, on first
 * use. If any notation fails to parse, FactoryDefaultTable returns null for every type.
 * DefaultKeyCode maps a level onto a table column through the family's LayersPerSet.
 */
#include "app/data/FactoryDefaults.h"

#include <charconv>
#include <climits>

namespace {

// Layers shared by several families exist once.
constexpr std::string_view kTulloTop = "1-71:same 72:156 73-74:same 75-87:78-90 88:112 89:114 90:113 91:159 92-94:91-93 95:105 96-98:94-96 99:106 100-107:97-104 108:107";
// Layer strings are space-separated keys:codes entries. Keys is a number or range, and codes is a
// range of the same length or the word same. In 75-87:78-90, key 75 gets code 78 and key 87 gets
// 90. In 1-71:same, each key gets its own number.
constexpr std::string_view kTulloFn = "1:150 10:151 11:135 14:136 15:148 16:138 17:137 18:139 25:142 26:143 32:149 33:178 34:176 41:177 47:171 60:172 67:152 69:155 70:140 72:156 78:167 81:168 82:169 83:182 84:145 85:146 86:144 87:147 88:111 89:109 90:108 91:110";
constexpr std::string_view kRavoFn = "1:150 10:151 11:135 14:136 15:148 16:138 17:137 18:139 25:142 26:143 67:152 69:155 70:140 72:156 78:167 81:168 82:169 83:170 84:145 85:146 86:144 87:147 88:111 89:109 90:108 91:110";
constexpr std::string_view kPlenkFn = "1:150 2:118 3:120 4:117 5:125 6:116 7:119 8:76 10:151 11:135 14:136 15:148 16:138 17:139 18:141 19:137 21:160 22:161 23:162 24:163 25:164 26:165 47:171 60:172 67:152 68:153 69:155 70:140 72:156 78:167 81:168 82:169 83:170 84:145 85:143 86:144 87:142 88:111 89:109 90:108 91:110";
constexpr std::string_view kQuorTop = "1-71:same 72:156 73-74:same 75-90:78-93 91:105 92-94:94-96 95:106 96-103:97-104 104:107";
constexpr std::string_view kQuorFn = "1:150 10:151 11:135 14:136 15:148 16:138 17:137 18:139 25:142 26:143 32:149 33:178 34:176 41:177 47:171 60:172 67:152 69:155 72:156 77:159 78:167 81:168 82:169 83:182 84:145 85:146 86:144 87:147";
constexpr std::string_view kMipoTop = "1-71:same 72:156 73:74 74-77:87-90 78-80:81-83 81:78 82-84:84-86 85:79 86-88:91-93 89:80 90-92:94-96 93:105 94-96:97-99 97:106 98-102:100-104 103:107";
constexpr std::string_view kMipoFn = "1:150 10:151 11:135 14:136 15:148 16:138 17:139 18:141 19:137 21:160 22:161 23:162 24:163 25:164 26:165 33:178 34:176 41:177 47:171 60:172 67:152 69:155 70:140 72:156 74:145 75:143 76:144 77:142 78:168 79:169 80:170 81:159 82:167";
constexpr std::string_view kWemiTop = "1-13:same 14:84 15:82 16:85 17:83 18:86 19-32:14-27 33-35:91-93 36:105 37-50:28-41 51-53:94-96 54:106 55-67:42-54 68-70:97-99 71-82:55-66 83:87 84-86:100-102 87-91:67-71 92:156 93:74 94-96:88-90 97-98:103-104 99:107";
constexpr std::string_view kWemiFn = "1:150 2:112 3:114 4:113 5:110 6:109 7:111 8:108 9:151 10:168 11:169 12:182 13:167 14:159 15:81 16:78 17:79 18:80 19:136 20:148 21:138 22:137 23:139 24:135 30:142 31:143 37:173 38:158 39:128 40:157 41:149 42:178 43:176 50:177 56:126 57:129 58:127 59:133 60:171 71:198 72:130 73:132 74:131 75:134 76:172 82:207 83:145 87:152 89:155 92:156 94:146 95:144 96:147";
constexpr std::string_view kVaskTop = "1-71:same 72:156 73-74:same 75-87:78-90";
constexpr std::string_view kVaskFn = "1:150 10:151 11:135 14:136 15:148 16:138 17:137 18:139 25:142 26:143 32:149 33:178 34:176 41:177 47:171 60:172 67:152 69:155 70:140 72:156 77:159 78:167 81:168 82:169 83:182 84:145 85:146 86:144 87:147";
constexpr std::string_view kUbloFn = "1:150 10:151 11:135 14:136 15:148 16:138 17:137 18:139 25:142 26:143 67:152 69:155 70:140 72:156 77:159 78:167 81:168 82:169 83:170 84:145 85:146 86:144 87:147";
constexpr std::string_view kLuskFn = "1:150 2:118 3:120 4:117 5:125 6:116 7:119 8:76 10:151 11:135 14:136 15:148 16:138 17:139 18:141 19:137 21:160 22:161 23:162 24:163 25:164 26:165 29:112 30:114 31:113 43:111 44:109 45:108 46:110 47:171 60:172 67:152 68:153 69:155 70:140 72:156 77:159 78:167 81:168 82:169 83:170 84:145 85:143 86:144 87:142";
constexpr std::string_view kYelkTop = "1-13:same 14-15:78-79 16:84 17-30:14-27 31:82 32-45:28-41 46:83 47-59:42-54 60:86 61-72:55-66 73:87 74:85 75-79:67-71 80:156 81:74 82-84:88-90";
constexpr std::string_view kYelkFn = "1:151 2:112 3:114 4:113 5:110 6:109 7:111 8:108 9:149 10:168 11:169 12:182 13:167 14:91 15:80 16:159 17:136 18:148 19:138 20:137 21:139 22:135 24:94 25:95 26:96 27:92 28:142 29:143 31:81 32:173 33:158 34:128 35:157 36:154 37:178 38:176 39:97 40:98 41:99 42:93 43:174 44:175 45:177 48:126 49:129 50:127 51:133 52:171 54:100 55:101 56:102 57:105 61:198 62:130 63:132 64:131 65:134 66:172 68:103 69:203 70:104 71:106 73:145 75:152 77:155 80:156 82:146 83:144 84:147";
constexpr std::string_view kKemroTop = "1-13:same 14:84 15-28:14-27 29:82 30-43:28-41 44:83 45-57:42-54 58:86 59-70:55-66 71:87 72:85 73:67 74:166 75-77:68-70 78:156 79:71 80-81:73-74 82-84:88-90";
constexpr std::string_view kKemroFn = "1:150 2:112 3:114 4:113 5:110 6:109 7:111 8:108 9:149 10:168 11:169 12:170 13:167 14:159 15:136 16:148 17:138 18:139 19:141 20:137 22:94 23:95 24:96 25:92 26:91 27:79 29:78 30:173 31:158 32:128 33:157 35:183 36:179 37:97 38:98 39:99 40:93 41:174 42:175 43:180 44:80 46:126 47:129 48:127 49:133 50:171 52:100 53:101 54:102 55:105 58:81 59:198 60:130 61:132 62:131 63:134 64:172 66:103 67:203 68:104 69:106 70:207 71:145 73:152 74:166 76:155 77:140 78:156 80:178 82:143 83:144 84:142";
constexpr std::string_view kJarvTop = "1-13:same 14:84 15-28:14-27 29:82 30-43:28-41 44:83 45-57:42-54 58:86 59-70:55-66 71:87 72:85 73-77:67-71 78:156 79:74 80-82:88-90";
constexpr std::string_view kJarvFn = "1:151 2:112 3:114 4:113 5:110 6:109 7:111 8:108 9:149 10:168 11:169 12:182 13:167 14:159 15:136 16:148 17:138 18:139 19:141 20:137 22:94 23:95 24:96 25:92 26:91 27:79 29:78 30:173 31:158 32:128 33:157 34:154 35:178 36:176 37:97 38:98 39:99 40:93 41:174 42:175 43:177 44:80 46:126 47:129 48:127 49:133 50:171 52:100 53:101 54:102 55:105 58:81 59:198 60:130 61:132 62:131 63:134 64:172 66:103 67:203 68:104 69:106 70:207 71:145 73:152 75:155 76:140 78:156 80:143 81:144 82:142";
constexpr std::string_view kHoskFn = "1:151 2:112 3:114 4:113 5:110 6:109 7:111 8:108 9:149 10:168 11:169 12:170 13:167 14:159 15:136 16:148 17:138 18:139 19:141 20:137 22:94 23:95 24:96 25:92 26:91 27:79 29:78 30:173 31:158 32:128 33:157 35:178 36:176 37:97 38:98 39:99 40:93 41:174 42:175 43:177 44:80 46:126 47:129 48:127 49:133 50:171 52:100 53:101 54:102 55:105 58:81 59:198 60:130 61:132 62:131 63:134 64:172 66:103 67:203 68:104 69:106 70:207 71:145 73:152 75:155 76:140 78:156 80:143 81:144 82:142";
constexpr std::string_view kGlentTop = "1:1 2-14:15-27 15:14 16-29:28-41 30:84 31-43:42-54 44:83 45-56:55-66 57:87 58:86 59-63:67-71 64:156 65:74 66-68:88-90";
constexpr std::string_view kGlentFn = "1:14 2:2 3:3 4:4 5:5 6:6 7:7 8:8 9:9 10:10 11:11 12:12 13:13 15:159 16:173 17:158 18:128 19:157 20:154 21:178 22:176 23:168 24:169 25:182 26:167 27:174 28:175 30:81 32:126 33:129 34:127 35:133 36:171 37:136 38:148 39:138 40:137 41:139 42:149 44:82 45:198 46:130 47:132 48:131 49:134 50:172 53:78 54:79 55:80 56:207 57:145 58:85 59:152 61:155 62:140 64:156 66:143 67:144 68:142";
constexpr std::string_view kFyroFn = "1:14 2:2 3:3 4:4 5:5 6:6 7:7 8:8 9:9 10:10 11:11 12:12 13:13 15:159 16:173 17:158 18:128 19:157 21:178 22:176 23:168 24:169 25:170 26:167 27:174 28:175 30:81 32:126 33:129 34:127 35:133 36:171 37:136 38:148 39:138 40:137 41:139 42:149 44:82 45:198 46:130 47:132 48:131 49:134 50:172 53:78 54:79 55:80 56:207 57:145 58:85 59:152 61:155 62:140 64:156 66:143 67:144 68:142";
constexpr std::string_view kDruskTop = "1:1 2-13:15-26 14:14 15-53:27-65 54:154 55:84 56:67 57:166 58-60:68-70 61:156 62:71 63:74 64-66:88-90";
constexpr std::string_view kDruskFn = "1:150 2:136 3:148 4:138 5:139 6:141 7:137 8:149 9:168 10:169 11:170 12:167 13:159 16:173 17:158 18:128 19:157 21:182 22:178 24:78 25:79 26:80 27:174 28:175 29:179 31:126 32:129 33:127 34:133 35:171 38:81 39:82 40:83 43:198 44:130 45:132 46:131 47:134 48:172 50:207 51:84 52:85 53:86 54:151 55:145 56:152 57:166 59:155 60:140 61:156 64:143 65:142 66:144";
constexpr std::string_view kOskaTop = "1-13:same 14-15:78-79 16:84 17-30:14-27 31:82 32-45:28-41 46:83 47-59:42-54 60:86 61-72:55-66 73:87 74:85 75-78:67-70 79-80:70-71 81:156 82:74 83-85:88-90";
constexpr std::string_view kOskaFn = "1:151 2:112 3:114 4:113 5:110 6:109 7:111 8:108 9:149 10:168 11:169 12:182 13:167 14:91 15:80 16:159 17:136 18:148 19:138 20:137 21:139 22:135 24:94 25:95 26:96 27:92 28:142 29:143 31:81 32:173 33:158 34:128 35:157 36:154 37:178 39:97 40:98 41:99 42:93 43:174 44:175 45:177 48:126 49:129 50:127 51:133 52:171 54:100 55:101 56:102 57:105 61:198 62:130 63:132 64:131 65:134 66:172 68:103 69:203 70:104 71:106 73:145 75:152 77:155 81:156 83:146 84:144 85:147";
constexpr std::string_view kPrillTop = "1-13:same 14:84 15:82 16:85 17:83 18:86 19-32:14-27 33-35:91-93 36:105 37-50:28-41 51-53:94-96 54:106 55-67:42-54 68-70:97-99 71-82:55-66 83:87 84-86:100-102 87-90:67-70 91-92:70-71 93:156 94:74 95-97:88-90 98-99:103-104 100:107";
constexpr std::string_view kPrillFn = "1:150 2:112 3:114 4:113 5:110 6:109 7:111 8:108 9:151 10:168 11:169 12:182 13:167 14:159 15:81 16:78 17:79 18:80 19:136 20:148 21:138 22:137 23:139 24:135 30:142 31:143 37:173 38:158 39:128 40:157 41:149 42:178 43:176 50:177 56:126 57:129 58:127 59:133 60:171 71:198 72:130 73:132 74:131 75:134 76:172 82:207 83:145 87:152 89:155 93:156 95:146 96:144 97:147";
constexpr std::string_view kNervaFn = "1:150 10:151 11:135 14:136 15:148 16:138 17:137 18:139 25:142 26:143 32:149 33:178 34:176 41:177 47:171 60:172 67:152 69:155 72:156 78:167 81:168 82:169 83:182 84:145 85:146 86:144 87:147 88:111 89:109 90:108 91:110";

// One entry per family, in kModelFamilies order, which AllFactoryTables relies on by indexing both
// with the same family index. A variant rule is clauses split at semicolons. A clears clause
// zeroes the listed codes in every column. An as N clause first applies an earlier variant's rule
// by type number. A clause led by layer names writes entries into those columns. For example, as
// 112; clears ... on the family at 111 applies variant 1's rule, then its own clears.
constexpr FamilyDefaultsText kFamilyDefaults[kFamilyCount] = {
    {1, kTulloTop, kTulloFn, "as Fn", {"clears 135-140, 142-143, 146-148", "clears 135-140, 142-143, 146-148, 167-169, 171-172, 176, 178, 182", "clears 167-169, 171-172, 176, 178, 182"}},  // Tullo
    {5, kTulloTop, kRavoFn, "", {"clears 135-140, 142-143, 146-148", "clears 135-140, 142-143, 146-148, 150, 167-170", "clears 150, 167-170"}},  // Ravo
    {11, kTulloTop, kPlenkFn, "", {"clears 135-143, 148, 160-165", "clears 76, 116-120, 125, 135-143, 148, 153, 160-165, 167-172; Fn 41:176", "clears 135, 153, 167-172"}},  // Plenk
    {21, kQuorTop, kQuorFn, "as Fn", {"clears 135-139, 142-143, 146-148", "clears 135-139, 142-143, 146-148, 167-169, 171-172, 176, 178, 182", "clears 167-169, 171-172, 176, 178, 182"}},  // Quor
    {31, kMipoTop, kMipoFn, "", {"clears 135-143, 148, 160-165", "clears 135-143, 148, 159-165, 167-172, 176, 178", "clears 159, 167-172, 176, 178"}},  // Mipo
    {41, kWemiTop, kWemiFn, "as Fn", {"clears 135-139, 142-143, 146-148", "clears 135-139, 142-143, 146-148, 167-169, 171-172, 176, 178, 182", "clears 167-169, 171-172, 176, 178, 182"}},  // Wemi
    {51, kVaskTop, kVaskFn, "as Fn", {"clears 135-140, 142-143, 146-148", "clears 135-140, 142-143, 146-148, 150, 167-169, 171-172, 176, 178, 182", "clears 150, 167-169, 171-172, 176, 178, 182"}},  // Vask
    {55, kVaskTop, kUbloFn, "", {"clears 135-140, 142-143, 146-148", "clears 135-140, 142-143, 146-148, 150, 167-170", "clears 150, 167-170"}},  // Ublo
    {61, kVaskTop, kLuskFn, "", {"clears 135-143, 148, 160-165", "clears 76, 108-114, 116-120, 125, 135-143, 148, 153, 160-165, 167-172; Fn 41:176", "clears 153, 167-172"}},  // Lusk
    {71, kYelkTop, kYelkFn, "as Fn", {"clears 135-139, 142-143, 146-148", "clears 135-139, 142-143, 146-148, 167-169, 171-172, 176, 178, 182", "clears 167-169, 171-172, 176, 178, 182"}},  // Yelk
    {75, kYelkTop, kYelkFn, "as Fn", {"clears 135-139, 142-143, 146-148", "clears 135-139, 142-143, 146-148, 167-169, 171-172, 176, 178, 182", "clears 167-169, 171-172, 176, 178, 182"}},  // Xuno
    {81, kKemroTop, kKemroFn, "as Fn except 1:0", {"clears 136-143, 148", "clears 136-143, 148, 167-172, 179, 183", "Fn Fn2 18:137 19:139 20:135"}},  // Kemro
    {91, kJarvTop, kJarvFn, "as Fn", {"clears 136-143, 148", "clears 136-143, 148, 167-169, 171-172, 176, 178, 182", "clears 167-169, 171-172, 176, 178, 182"}},  // Jarv
    {95, kJarvTop, kHoskFn, "as Fn", {"clears 136-143, 148", "clears 136-143, 148, 167-172, 176, 178", "clears 171-172, 176, 178; Fn Fn2 18:137 19:139 20:135"}},  // Hosk
    {101, kGlentTop, kGlentFn, "as Fn", {"clears 136-140, 142-143, 148", "clears 136-140, 142-143, 148, 167-169, 171-172, 176, 178, 182", "clears 167-169, 171-172, 176, 178, 182"}},  // Glent
    {105, kGlentTop, kFyroFn, "as Fn", {"clears 136-140, 142-143, 148", "clears 136-140, 142-143, 148, 167-172, 176, 178", "clears 167-172, 176, 178"}},  // Fyro
    {111, kDruskTop, kDruskFn, "as Fn except 1:14 2:2 3:3 4:4 5:5 6:6 7:7 8:8 9:9 10:10 11:11 12:12 13:13", {"clears 140, 142-143; Fn 2-7:same", "as 112; clears 171-172, 178, 182; Fn 9-12:same", "Fn 5:137 6:139 7:135"}},  // Drusk
    {121, kOskaTop, kOskaFn, "as Fn", {"clears 135-139, 142-143, 146-148", "clears 135-139, 142-143, 146-148, 167-169, 171-172, 178, 182", "clears 167-169, 171-172, 178, 182"}},  // Oska
    {131, kPrillTop, kPrillFn, "as Fn", {"clears 135-139, 142-143, 146-148", "clears 135-139, 142-143, 146-148, 167-169, 171-172, 178, 182", "clears 167-169, 171-172, 178, 182"}},  // Prill
    {141, kTulloTop, kNervaFn, "as Fn", {"clears 135-139, 142-143, 146-148", "clears 135-139, 142-143, 146-148, 167-169, 171-172, 178, 182", "clears 167-169, 171-172, 178, 182"}},  // Nerva
};

// Mode of a code, in ascending ranges that cover every int.
struct ModeRange {
    int First;
    int Last;
    int Mode;
};

// Covers every int without gaps, so DefaultKeyMode's fallback return is never reached. Only 0 maps
// to KEYMODE_NONE.
constexpr ModeRange kDefaultModes[] = {
    {INT_MIN, -1, KEYMODE_KEY},
    {0, 0, KEYMODE_NONE},
    {1, 74, KEYMODE_KEY},
    {75, 77, KEYMODE_POWER},
    {78, 107, KEYMODE_KEY},
    {108, 125, KEYMODE_MEDIA},
    {126, 134, KEYMODE_MOUSE},
    {135, 156, KEYMODE_FUNCTION},
    {157, 158, KEYMODE_MOUSE},
    {159, 172, KEYMODE_FUNCTION},
    {173, 173, KEYMODE_MOUSE},
    {174, 197, KEYMODE_FUNCTION},
    {198, 198, KEYMODE_MOUSE},
    {199, 202, KEYMODE_KEY},
    {203, 203, KEYMODE_FUNCTION},
    {204, 204, KEYMODE_KEY},
    {205, 209, KEYMODE_FUNCTION},
    {210, 221, KEYMODE_KEY},
    {222, INT_MAX, KEYMODE_FUNCTION},
};

struct TriggerDefaultsRow {
    int First;
    int Last;
    bool Resets;
    TriggerDefaults Values;
};

// The first row containing the type wins, and the rows do not overlap. A row with Resets false
// makes FactoryTriggerDefaults return null for its types. A type in no row gets
// kOtherTriggerDefaults.
constexpr TriggerDefaultsRow kTriggerDefaults[] = {
    {1, 4, true, {{10, 35, 2}, 30}},
    {21, 24, true, {{10, 35, 2}, 30}},
    {51, 54, true, {{10, 35, 2}, 30}},
    {45, 50, true, {{10, 35, 2}, 30}},
    {41, 44, true, {{8, 35, 2}, 39}},
    {71, 74, true, {{8, 35, 2}, 34}},
    {75, 78, true, {{10, 35, 1}, 34}},
    {91, 94, true, {{8, 35, 2}, 32}},
    {101, 104, true, {{8, 35, 3}, 18}},
    {121, 124, true, {{6, 20, 1}, 34}},
    {131, 134, true, {{6, 20, 1}, 39}},
    {141, 144, true, {{6, 20, 1}, 30}},
    {125, 130, false, {}},
    {135, 140, false, {}},
};
// Every other type, the models without rapid trigger and 0 included.
constexpr TriggerDefaults kOtherTriggerDefaults = {{10, 25, 0}, 30};

// Strips spaces only. Other whitespace stays and makes a number fail to parse.
std::string_view Trim(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// Splits off the text before the first separator; text keeps the rest.
std::string_view NextPart(std::string_view& text, char separator)
{
    // With no separator, the whole text is the part and text becomes empty, which ends the
    // caller's loop. For a,b it yields a and leaves b.
    const std::size_t at = text.find(separator);
    const std::string_view part = text.substr(0, at);
    text = at == std::string_view::npos ? std::string_view() : text.substr(at + 1);
    return part;
}

bool ParseNumber(std::string_view text, int& value)
{
    const char* end = text.data() + text.size();
    // The whole text must be consumed, so 12x fails. An out-of-range number fails with
    // result_out_of_range.
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && !text.empty();
}

// "a" or "a-b"; a single number is the range a..a.
bool ParseRange(std::string_view text, int& first, int& last)
{
    // Only the first dash splits, so -1 gives an empty first part and fails. first must not exceed
    // last, so 5-3 fails.
    const std::size_t dash = text.find('-');
    if (dash == std::string_view::npos) {
        if (!ParseNumber(text, first))
            return false;
        last = first;
        return true;
    }
    return ParseNumber(text.substr(0, dash), first) && ParseNumber(text.substr(dash + 1), last) &&
           first <= last;
}

bool StartsWithWord(std::string_view text, std::string_view word, std::string_view& rest)
{
    // The word must be followed by a space or end the text, so Fn2 does not match the word Fn.
    // rest is set only on a match, and it holds the trimmed remainder.
    if (text.substr(0, word.size()) != word)
        return false;
    if (text.size() > word.size() && text[word.size()] != ' ')
        return false;
    rest = Trim(text.substr(word.size()));
    return true;
}

bool ApplyClears(std::string_view list, DefaultTable& table)
{
    // Marks every listed code before touching the table, so a malformed list returns false and
    // leaves the table unchanged. Codes are bounded to 0..255 because they index this array.
    bool cleared[256] = {};
    while (!list.empty()) {
        int first = 0;
        int last = 0;
        if (!ParseRange(Trim(NextPart(list, ',')), first, last) || first < 0 || last > 255)
            return false;
        for (int code = first; code <= last; ++code)
            cleared[code] = true;
    }
    // Zeroes matching codes in every key and every column, so clears 135-137 blanks code 135, 136
    // or 137 wherever it appears.
    for (auto& row : table) {
        for (std::uint8_t& code : row) {
            if (cleared[code])
                code = 0;
        }
    }
    return true;
}

bool ApplyVariantNotation(const FamilyDefaultsText& family, int variant, DefaultTable& table)
{
    // variant is 1..3 here: BuildDefaultTable never calls this for variant 0, and the as clause
    // passes only earlier variants.
    std::string_view clauses = family.Variants[variant - 1];
    // An empty rule counts as a parse failure, and one failure invalidates every table.
    if (clauses.empty())
        return false;
    while (!clauses.empty()) {
        // Clauses apply left to right, so a later clause acts on what earlier clauses wrote.
        const std::string_view clause = Trim(NextPart(clauses, ';'));
        std::string_view rest;
        if (StartsWithWord(clause, "clears", rest)) {
            if (rest.empty() || !ApplyClears(rest, table))
                return false;
        } else if (StartsWithWord(clause, "as", rest)) {
            // Only an earlier variant, so references cannot loop.
            int type = 0;
            // Accepts only types above the family's first type and below this variant's own type.
            // Variant 2 can therefore refer only to variant 1, and the recursion goes at most two
            // levels deep.
            if (!ParseNumber(rest, type) || type <= family.FirstType || type >= family.FirstType + variant ||
                !ApplyVariantNotation(family, type - family.FirstType, table))
                return false;
        } else {
            // Otherwise the clause starts with one or more layer names, and its remaining entries
            // go into each named column. Fn Fn2 18:137 sets key 18 to code 137 in both column 1
            // and column 2.
            bool layers[kTableLayers] = {};
            bool any = false;
            rest = clause;
            // Fn2 is tested before Fn; the word boundary in StartsWithWord keeps either from
            // matching the other.
            for (std::string_view after;; rest = after, any = true) {
                if (StartsWithWord(rest, "Top", after))
                    layers[0] = true;
                else if (StartsWithWord(rest, "Fn2", after))
                    layers[2] = true;
                else if (StartsWithWord(rest, "Fn", after))
                    layers[1] = true;
                else
                    break;
            }
            // Fails when no layer name leads the clause or nothing follows the names.
            if (!any || rest.empty())
                return false;
            for (int layer = 0; layer < kTableLayers; ++layer) {
                if (layers[layer] && !ApplyLayerNotation(rest, layer, table))
                    return false;
            }
        }
    }
    return true;
}

struct FactoryTables {
    // Valid ends false if any of the tables fails to build.
    DefaultTable Tables[kFamilyCount][kVariantsPerFamily] = {};
    bool Valid = true;
};

const FactoryTables& AllFactoryTables()
{
    // A function-local static initialised by a lambda. C++ runs this initialisation once, even
    // with concurrent first callers.
    static const FactoryTables tables = [] {
        FactoryTables built;
        for (int f = 0; f < kFamilyCount; ++f) {
            for (int v = 0; v < kVariantsPerFamily; ++v)
                built.Valid = BuildDefaultTable(kFamilyDefaults[f], v, built.Tables[f][v]) && built.Valid;
        }
        return built;
    }();
    return tables;
}

}  // namespace

// Writes one column from a layer string and stops at the first bad entry, returning false; entries
// before it stay written.
bool ApplyLayerNotation(std::string_view text, int layer, DefaultTable& table)
{
    // Any other layer would index past the row's columns.
    if (layer < 0 || layer >= kTableLayers)
        return false;
    text = Trim(text);
    while (!text.empty()) {
        // Entries split at single spaces, and trimming after each split lets runs of spaces count
        // as one.
        const std::string_view entry = NextPart(text, ' ');
        text = Trim(text);
        std::string_view codes = entry;
        // An entry without a colon leaves codes empty, which fails to parse below.
        const std::string_view keys = NextPart(codes, ':');
        int firstKey = 0;
        int lastKey = 0;
        int firstCode = 0;
        int lastCode = 0;
        // Keys must lie in 1..kKeySlots-1, so notation never sets row 0.
        if (!ParseRange(keys, firstKey, lastKey) || firstKey < 1 || lastKey >= kKeySlots)
            return false;
        if (codes == "same") {
            firstCode = firstKey;
            lastCode = lastKey;
        } else if (!ParseRange(codes, firstCode, lastCode) || firstCode < 0 || lastCode > 255) {
            return false;
        }
        // The two ranges must be the same length. In 75-87:78-90, 13 keys take 13 codes, and key
        // 80 gets 78 + (80 - 75) = 83.
        if (lastKey - firstKey != lastCode - firstCode)
            return false;
        // A later entry for the same key overwrites an earlier one.
        for (int key = firstKey; key <= lastKey; ++key)
            table[key][layer] = static_cast<std::uint8_t>(firstCode + key - firstKey);
    }
    return true;
}

bool BuildDefaultTable(const FamilyDefaultsText& family, int variant, DefaultTable& table)
{
    // Zeroed first, so keys that no notation names have code 0 in every column, and a failed build
    // leaves zeros rather than stale codes.
    table = {};
    if (variant < 0 || variant >= kVariantsPerFamily)
        return false;
    if (!ApplyLayerNotation(family.Top, 0, table) || !ApplyLayerNotation(family.Fn, 1, table))
        return false;
    std::string_view fn2 = Trim(family.Fn2);
    std::string_view rest;
    // as Fn copies column 1 into column 2 for every key, and except then overwrites the listed
    // keys. Other text after as Fn, or an except with nothing after it, fails.
    if (StartsWithWord(fn2, "as Fn", rest)) {
        for (auto& row : table)
            row[2] = row[1];
        if (!rest.empty() &&
            !(StartsWithWord(rest, "except", rest) && !rest.empty() && ApplyLayerNotation(rest, 2, table)))
            return false;
    } else if (!fn2.empty()) {
        // Any other nonempty Fn2 rule is rejected; an empty one leaves column 2 at zero.
        return false;
    }
    // Variant 0 is the family's base table; variants 1..3 apply their rule on top of it.
    return variant == 0 || ApplyVariantNotation(family, variant, table);
}

const DefaultTable* FactoryDefaultTable(int deviceType)
{
    const int family = FamilyIndex(deviceType);
    if (family < 0)
        return nullptr;
    const FactoryTables& tables = AllFactoryTables();
    // VariantOf cannot be -1 here, because FamilyIndex has already found the family. A single
    // parse failure anywhere makes every type get null.
    return tables.Valid ? &tables.Tables[family][VariantOf(deviceType)] : nullptr;
}

int DefaultKeyCode(int deviceType, int level, int key)
{
    const DefaultTable* table = FactoryDefaultTable(deviceType);
    if (!table)
        return -1;
    // Non-null, because the table lookup above succeeded for this type.
    const ModelFamily& family = *FamilyOf(deviceType);
    // Unknown types return -1 above, while out-of-range keys and levels of a known type return 0.
    // Key 0 passes this check but reads row 0, which is always 0.
    if (key < 0 || key > family.KeyCount || level < 0 || level >= kLevels)
        return 0;
    // A single-set model has no columns for the levels of further sets.
    if (family.Sets == 1 && level >= family.LayersPerSet)
        return 0;
    // Levels repeat the set's layers. With LayersPerSet 3, level 4 reads column 1 and level 8
    // reads column 2. With 2 layers, level 5 reads column 1, and column 2 is never read.
    return (*table)[key][level % family.LayersPerSet];
}

int DefaultKeyMode(int code)
{
    // The first matching range wins, and since the ranges cover every int, the loop always
    // returns.
    for (const ModeRange& range : kDefaultModes) {
        if (code >= range.First && code <= range.Last)
            return range.Mode;
    }
    return KEYMODE_NONE;
}

const TriggerDefaults* FactoryTriggerDefaults(int deviceType)
{
    // A type can get null only from a listed row whose Resets is false.
    for (const TriggerDefaultsRow& row : kTriggerDefaults) {
        if (deviceType >= row.First && deviceType <= row.Last)
            return row.Resets ? &row.Values : nullptr;
    }
    return &kOtherTriggerDefaults;
}
