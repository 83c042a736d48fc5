@echo off
rem ------------------------------------------------------------
rem  build.bat - compiles the project and packs a release archive
rem  Usage: build.bat [debug|release] [target folder]
rem ------------------------------------------------------------
setlocal EnableDelayedExpansion

:: defaults for the optional arguments
set CONFIG=release
set TARGET=%~dp0dist
if not "%1"=="" set CONFIG=%1
if not "%~2"=="" set TARGET=%~f2

echo Building %CONFIG% into "%TARGET%" ...
if exist "%TARGET%\*.zip" del /q "%TARGET%\*.zip"
if not exist "%TARGET%" mkdir "%TARGET%"

REM Find the compiler on the path
where cl >nul 2>&1
if errorlevel 1 goto nocompiler

set /a COUNT=0
for %%f in (src\*.c src\*.cpp) do (
    echo   compiling %%~nxf
    cl /nologo /c /O2 "%%f" /Fo"%TARGET%\%%~nf.obj" >>"%TARGET%\build.log"
    if errorlevel 1 goto failed
    set /a COUNT+=1
)
echo Compiled !COUNT! files.

for /f "tokens=1,2 delims=." %%a in ("%DATE%") do set STAMP=%%b-%%a
call :pack "%TARGET%" %STAMP%
if %ERRORLEVEL% neq 0 goto failed

echo Done at %TIME:~0,8%.
shift
pause
goto :eof

:pack
rem %1 = folder, %2 = date stamp
pushd %1
7z a -tzip release-%2.zip *.obj >nul
popd
exit /b 0

:nocompiler
echo The compiler was not found. Run vcvars32.bat first^!
exit /b 2

:failed
echo Build failed, see %TARGET%\build.log & exit /b 1
