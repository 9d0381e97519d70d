#pragma once
// Registers the print windows, the template chooser and the statistics windows with the form registry.

void RegisterReportForms();
