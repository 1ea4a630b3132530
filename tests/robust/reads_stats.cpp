// Reads of the statistics windows: their query buttons, searches, days,
// periods and years, and the drill-downs.
#include "robust/reads.h"

namespace {

// Each entry gives a read's name, the menu item that opens its window and a ';'-separated step
// script with one step marked ">>". The drill-downs first set dtpStart to 2009-12-01, run the
// query and select cell 1 1, so their marked double-click lands on a row of that period's results.
// The doubled backslash leaves the two characters \r in the script text, not a carriage-return
// byte. Both sales statistics entries share one menu item and differ only in the button clicked,
// Command1 or Command2.
const robust::ReadTable reads{
    {"salesman summary query", "mnuSellManSellAcount", "choose comFrugScan 张三; >> click Command1"},
    {"customer summary search", "mnuCustomerSellAcount", ">> retype txtCustomerScan jd\\r"},
    {"customer summary drill-down", "mnuCustomerSellAcount",
     "date dtpStart 2009-12-01; click Command1; cell mshResult 1 1; >> dblcell mshResult 1 1"},
    {"goods summary search", "mnuBreedSellAcount", ">> retype txtCustomerScan blg\\r"},
    {"goods ranking drill-down", "mnuBreedSellSort",
     "date dtpStart 2009-12-01; click Command1; cell mshResult 1 1; >> dblcell mshResult 1 1"},
    {"sales day report day", "mnuCustomerSellDayReport", ">> date dtpStart 2009-12-01; date dtpStart 2009-12-03"},
    {"sales month report period", "mnuOperManSellMonthReport", ">> choose comYearMonth 0"},
    {"sales year report year", "mnuClassSellYearReport", ">> choose comYearMonth 0"},
    {"purchase detail search", "mnuBreedList", ">> retype txtFrugScan blg\\r"},
    {"purchase detail query", "mnuProviderInList", ">> click Command1"},
    {"supplier purchase summary search", "mnuProviderInAccount", ">> retype txtFrugScan tjzy\\r"},
    {"goods purchase summary search", "mnuBreedInAccount", ">> retype txtFrugScan blg\\r"},
    {"category purchase summary query", "mnuClassInAccount", "choose comFrugClassify 西药; >> click Command1"},
    {"goods purchase statistics query", "mnuFrugProcureStats", ">> click Command1"},
    {"goods sales statistics query", "mnuFrugSellStats", ">> click Command1"},
    {"goods sales statistics by customer", "mnuFrugSellStats", ">> click Command2"},
    {"customer periods search", "mnuTjSd", ">> retype txtLocation jd\\r"},
    {"customer periods row", "mnuTjSd", ">> cell mshResult 1 1"},
};

}  // namespace
