// A printer for the print test, in the Wine prefix the tests share: Wine's
// own PostScript driver with a small colour A4 printer description, its
// output written to a file of the Linux side (a port named by a Unix path),
// made the default printer. Removed again after the test.
//
//   test_printer.exe add NAME Z:\PATH\TO\printer.ppd /path/of/the/output.ps
//   test_printer.exe remove NAME

#include <windows.h>

#include <winspool.h>

#include <cstdio>
#include <cwchar>

namespace {

bool removePrinter(wchar_t* name) {
    HANDLE printer = nullptr;
    PRINTER_DEFAULTSW access{nullptr, nullptr, PRINTER_ALL_ACCESS};
    if (OpenPrinterW(name, &printer, &access)) {
        DeletePrinter(printer);
        ClosePrinter(printer);
    }
    return DeletePrinterDriverW(nullptr, nullptr, name) != FALSE ||
           GetLastError() == ERROR_UNKNOWN_PRINTER_DRIVER;
}

bool addPrinter(wchar_t* name, wchar_t* description, wchar_t* output) {
    wchar_t driverFile[] = L"wineps.drv", raw[] = L"RAW", processor[] = L"WinPrint";
    DRIVER_INFO_3W driver{};
    driver.cVersion = 3;
    driver.pName = name;
    driver.pDriverPath = driverFile;
    driver.pDataFile = description;
    driver.pConfigFile = driverFile;
    driver.pDefaultDataType = raw;
    if (!AddPrinterDriverExW(nullptr, 3, reinterpret_cast<BYTE*>(&driver),
                             APD_COPY_NEW_FILES | APD_COPY_FROM_DIRECTORY)) {
        std::fprintf(stderr, "the driver was not added (error %lu)\n", GetLastError());
        return false;
    }
    PRINTER_INFO_2W info{};
    info.pPrinterName = name;
    info.pPortName = output;
    info.pDriverName = name;
    info.pPrintProcessor = processor;
    info.pDatatype = raw;
    info.Attributes = PRINTER_ATTRIBUTE_DIRECT | PRINTER_ATTRIBUTE_LOCAL;
    HANDLE printer = AddPrinterW(nullptr, 2, reinterpret_cast<BYTE*>(&info));
    if (printer == nullptr) {
        std::fprintf(stderr, "the printer was not added (error %lu)\n", GetLastError());
        return false;
    }
    ClosePrinter(printer);
    return SetDefaultPrinterW(name) != FALSE;
}

} // namespace

int wmain(int argc, wchar_t* argv[]) {
    if (argc == 5 && std::wcscmp(argv[1], L"add") == 0) {
        removePrinter(argv[2]); // a printer left by an earlier run
        return addPrinter(argv[2], argv[3], argv[4]) ? 0 : 1;
    }
    if (argc == 3 && std::wcscmp(argv[1], L"remove") == 0) {
        return removePrinter(argv[2]) ? 0 : 1;
    }
    std::fprintf(stderr, "usage: test_printer.exe add NAME PPD OUTPUT | remove NAME\n");
    return 2;
}
