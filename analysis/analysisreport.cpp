#include "analysisiris.h"

// Writes the client's report from the confirmed findings. The report writer lands separately;
// until then the findings stay in place.
void AnalysisIris::generateHtmlReport()
{
}
