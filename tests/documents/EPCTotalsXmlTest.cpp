/*
 * Checks the XML form of a set of survey counts by filling a record through its add methods,
 * passing it to m_WriteEPCTotals with a CXmlWriter and comparing the writer's text. The first test
 * gives the 42 counts the values 1 to 42 in the order the element lists them, so a count that
 * lands in another tag shows up as a wrong number. The second writes an untouched record and
 * expects zeros in the same 42 places.
 */
#include "documents/EPCTotalsXml.h"
#include "documents/XmlDocument.h"
#include "survey/EPCTotals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// Runs the function to the end n times before returning, and not at all for zero or less, so
// callers may capture their record by reference. It serves the add methods that take no amount.
void Times(int n, const std::function<void()>& add)
{
    for (int i = 0; i < n; ++i)
        add();
}

} // namespace

TEST(EPCTotalsXml, EveryCountInItsPlace)
{
    // A floor's record made by hand, each value written once and different
    // from all others.
    EPCTotals t;
    Times(1, [&] { t.m_AddHabitableRoom(); });
    Times(2, [&] { t.m_AddHeatedRoom(); });
    t.m_AddStandardLights(3);
    t.m_AddLowEnergyLights(4);
    // Pairs of kind and count. The kinds are split over two groups: 0, 1 and 4 give 5, 6 and 7
    // under RADS, while 3, 2, 5 and 6 give 18 to 21 under OTHERHEATING.
    const int32_t kRadiatorCounts[][2] = {{0, 5}, {1, 6}, {4, 7}, {3, 18}, {2, 19}, {5, 20}, {6, 21}};
    for (const auto& kind : kRadiatorCounts)
        Times(kind[1], [&] { t.m_AddRadiator(kind[0]); });
    // The kind decides the group here too: 8 valves on kind 0 become TRVS, 22 on kind 3 become
    // OTHERTRVS.
    Times(8, [&] { t.m_AddTRV(0); });
    Times(22, [&] { t.m_AddTRV(3); });
    // Type 9 stands between 4 and 5 because its tag, FIXEDELECTRIC, is the fifth in the element
    // and has to show 13.
    const int32_t kFireplaceCounts[][2] = {{1, 9}, {2, 10}, {3, 11}, {4, 12}, {9, 13},
                                           {5, 14}, {6, 15}, {7, 16}, {8, 17}};
    for (const auto& type : kFireplaceCounts)
        Times(type[1], [&] { t.m_AddFireplace(type[0]); });
    for (int32_t nCategory = 1; nCategory <= 4; ++nCategory)
        t.m_AddWindows(nCategory, 22 + nCategory);
    Times(27, [&] { t.m_AddWindowDraftProofed(); });
    Times(28, [&] { t.m_AddWindowNotDraftProofed(); });
    Times(29, [&] { t.m_AddWindowDraftProofingIgnored(); });
    for (int32_t nGlazing = 1; nGlazing <= 5; ++nGlazing)
        Times(29 + nGlazing, [&] { t.m_AddDoor(nGlazing); });
    Times(35, [&] { t.m_AddDoorDraftProofed(); });
    Times(36, [&] { t.m_AddDoorNotDraftProofed(); });
    Times(37, [&] { t.m_AddDoorDraftProofingIgnored(); });
    Times(38, [&] { t.m_AddInsulatedDoor(); });
    t.m_AddOpenings(39);
    Times(40, [&] { t.m_AddBathShowerRoom(); });
    Times(41, [&] { t.m_AddMixerInCubicle(); });
    Times(42, [&] { t.m_AddMixerOverBath(); });
    // Not part of the element: unknown glazings, areas, per-floor lengths.
    t.m_AddWindows(0, 99);
    t.m_AddDoor(0);
    t.m_SetFloorArea(98);
    t.m_SetAverageHeight(97);
    t.m_SetHeatLossPerimeter(96);

    CXmlWriter writer;
    m_WriteEPCTotals(t, writer);
    EXPECT_EQ(writer.m_GetText(),
              L"<EPCTOTALS>\r\n"
              L"<HABITABLE>\r\n<TOTAL>1</TOTAL>\r\n<HEATED>2</HEATED>\r\n</HABITABLE>\r\n"
              L"<LIGHTING>\r\n<STANDARD>3</STANDARD>\r\n<LOWENERGY>4</LOWENERGY>\r\n</LIGHTING>\r\n"
              L"<RADS>\r\n<SINGLE>5</SINGLE>\r\n<DOUBLE>6</DOUBLE>\r\n<HEATEDTOWELRAIL>7</HEATEDTOWELRAIL>\r\n"
              L"<TRVS>8</TRVS>\r\n</RADS>\r\n"
              L"<FIREPLACES>\r\n<OPEN>9</OPEN>\r\n<CLOSED>10</CLOSED>\r\n<GASFIRE>11</GASFIRE>\r\n"
              L"<STOVE>12</STOVE>\r\n<FIXEDELECTRIC>13</FIXEDELECTRIC>\r\n<OPENFIREINGRATE>14</OPENFIREINGRATE>\r\n"
              L"<OPENFIREINGRATEWITHBOILER>15</OPENFIREINGRATEWITHBOILER>\r\n"
              L"<CLOSEDROOMHEATER>16</CLOSEDROOMHEATER>\r\n"
              L"<CLOSEDROOMHEATERWITHBOILER>17</CLOSEDROOMHEATERWITHBOILER>\r\n</FIREPLACES>\r\n"
              L"<OTHERHEATING>\r\n<STORAGE>18</STORAGE>\r\n<WARMAIR>19</WARMAIR>\r\n<ELECTRIC>20</ELECTRIC>\r\n"
              L"<WATEROIL>21</WATEROIL>\r\n<OTHERTRVS>22</OTHERTRVS>\r\n</OTHERHEATING>\r\n"
              L"<WINDOWS>\r\n<SINGLE>23</SINGLE>\r\n<DOUBLE>24</DOUBLE>\r\n<TRIPLE>25</TRIPLE>\r\n"
              L"<SECONDARY>26</SECONDARY>\r\n<DRAFTPROOFED>27</DRAFTPROOFED>\r\n"
              L"<NOTDRAFTPROOFED>28</NOTDRAFTPROOFED>\r\n<DRAFTPROOFINGIGNORED>29</DRAFTPROOFINGIGNORED>\r\n"
              L"</WINDOWS>\r\n"
              L"<DOORS>\r\n<HALF>30</HALF>\r\n<SINGLE>31</SINGLE>\r\n<DOUBLE>32</DOUBLE>\r\n<PART>33</PART>\r\n"
              L"<SECONDARY>34</SECONDARY>\r\n<DRAFTPROOFED>35</DRAFTPROOFED>\r\n"
              L"<NOTDRAFTPROOFED>36</NOTDRAFTPROOFED>\r\n<DRAFTPROOFINGIGNORED>37</DRAFTPROOFINGIGNORED>\r\n"
              L"<INSULATED>38</INSULATED>\r\n<TOTALOPENINGS>39</TOTALOPENINGS>\r\n</DOORS>\r\n"
              L"<BATHSANDSHOWERS>\r\n<ROOMCOUNT>40</ROOMCOUNT>\r\n<MIXERSINCUBICLES>41</MIXERSINCUBICLES>\r\n"
              L"<MIXERSOVERBATHS>42</MIXERSOVERBATHS>\r\n</BATHSANDSHOWERS>\r\n"
              L"</EPCTOTALS>\r\n");
}

TEST(EPCTotalsXml, AFreshRecordWritesZeros)
{
    CXmlWriter writer;
    m_WriteEPCTotals(EPCTotals(), writer);
    const std::wstring& text = writer.m_GetText().imp;
    // Counting characters works because no tag name holds a digit. A missing count would give 41,
    // and a value such as 10 would pass here but fail the next check, which allows no digit from 1
    // to 9.
    EXPECT_EQ(std::count(text.begin(), text.end(), L'0'), 42);
    EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](wchar_t c) { return c < L'1' || c > L'9'; }));
}
