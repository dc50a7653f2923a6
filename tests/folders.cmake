# Which sources and libraries each test program has. One call per folder.
kesh_add_test_folder(base
    SOURCES
        PostMessageTest.cpp
    LIBS KeshKBHWI)
kesh_add_test_folder(device
    SOURCES
        DiscoveryTest.cpp
        ExchangeTest.cpp
        FirmwareTextTest.cpp
        HookTest.cpp
        KeyConfigArrayTest.cpp
        KeyRecordTest.cpp
        ReadBoundTest.cpp
        ScriptedPeer.cpp
    LIBS KeshKBHWI kesh_sim)
kesh_add_test_folder(sim
    SOURCES
        DiscoveryTest.cpp
        ExchangeTest.cpp
        KeyboardLeavesTest.cpp
        SimKeyboardTest.cpp
    LIBS kesh_sim KeshKBHWI)
kesh_add_test_folder(safefile
    SOURCES
        AtomicFileTest.cpp
        ConcurrentSaveTest.cpp
        InPlaceRewriteTest.cpp
        LockedFileTest.cpp
        SaveReadersTest.cpp
    LIBS kesh_safefile)
kesh_add_test_folder(xml
    SOURCES
        CXmlDocumentTest.cpp
        CXmlWriterTest.cpp
        XmlPullReaderTest.cpp
        XmlTextTest.cpp
    LIBS kesh_xml)
kesh_add_test_folder(data
    SOURCES
        CPagedListTest.cpp
        DeviceModelsTest.cpp
        DeviceOperationsTest.cpp
        FactoryDefaultsTest.cpp
        KeyCatalogInvariantsTest.cpp
        KeyCatalogLookupTest.cpp
        ProfileFileTest.cpp
        ProfileJournalTest.cpp
        StepCodeIndexTest.cpp
    LIBS kesh_data kesh_sim kesh_simfactory)
kesh_add_test_folder(skin
    SOURCES
        ItemScalingTest.cpp
        LayoutRowsTest.cpp
        SkinHitTestTest.cpp
        SkinScaleTest.cpp
    LIBS kesh_skinrules)
kesh_add_test_folder(mainlayouts
    SOURCES
        CompactLayoutsTest.cpp
        FullLayoutChoiceTest.cpp
        FullLayoutsTest.cpp
    LIBS kesh_mainlayouts)
kesh_add_test_folder(mainrules
    SOURCES
        InfoPanelTextTest.cpp
        LayerPagingTest.cpp
        MainCommandsTest.cpp
        MainWindowScaleTest.cpp
        ModeMarksTest.cpp
    LIBS kesh_mainrules kesh_data kesh_mainlayouts kesh_sim)
kesh_add_test_folder(firmwarerules
    SOURCES
        FirmwareRulesTest.cpp
    LIBS kesh_firmwarerules)
kesh_add_test_folder(backlightlayouts
    SOURCES
        BacklightLayoutsTest.cpp
        MultiSelectLayoutsTest.cpp
        MultiSelectRulesTest.cpp
    LIBS kesh_backlightlayouts kesh_backlightrules kesh_data)
kesh_add_test_folder(keyassignrules
    SOURCES
        AssignmentRulesTest.cpp
        KeyCaptureTest.cpp
        KeyMapTablesTest.cpp
    LIBS kesh_keyassignrules kesh_data)
kesh_add_test_folder(triggerlayouts
    SOURCES
        TriggerLayoutsTest.cpp
        TriggerRulesTest.cpp
    LIBS kesh_triggerlayouts kesh_triggerrules kesh_resids)
kesh_add_test_folder(tracklayouts
    SOURCES
        TrackLayoutsTest.cpp
        TrackRulesTest.cpp
    LIBS kesh_tracklayouts kesh_trackrules kesh_triggerlayouts kesh_data)
if(KESH_GUI)
    kesh_add_test_folder(gui
        SOURCES
            DialogFocusTest.cpp
            DrawFillTest.cpp
            DrawTest.cpp
            EditTest.cpp
            GuiTestEnvironment.cpp
            KeyTranslationTest.cpp
            KeyboardHookTest.cpp
            LockWaitHoldTest.cpp
            MessageBoxTest.cpp
            ModalTest.cpp
            MouseDeliveryTest.cpp
            ProgramFilesTest.cpp
            QtTranslationsTest.cpp
            ServicesTest.cpp
            TimerTest.cpp
            WholeRunsTest.cpp
            WindowMoveTest.cpp
        # The program's own messages, laid out as its boxes lay them out.
        LIBS kesh_gui kesh_mainrules kesh_firmwarerules)
    kesh_add_test_folder(app
        SOURCES
            AppTestEnvironment.cpp
            BacklightDialogTest.cpp
            BacklightEndToEndTest.cpp
            CaptionReleaseTest.cpp
            MainWindowCommandsTest.cpp
            MainWindowEndToEndTest.cpp
            MainWindowTrayTest.cpp
            ProgressDialogTest.cpp
            SkinnedDialogTest.cpp
            StartupTest.cpp
            WindowShapeTest.cpp
        LIBS kesh_app kesh_sim kesh_resart)
    kesh_add_test_folder(resources
        SOURCES
            BacklightArtTest.cpp
            BundleTest.cpp
            FirmwareArtTest.cpp
            GuiEnvironment.cpp
            KeyMapArtTest.cpp
            MultiSelectArtTest.cpp
            ResourceIdsTest.cpp
            TextFitTest.cpp
            TrackArtTest.cpp
            TriggerArtTest.cpp
        LIBS kesh_resart kesh_gui)
    # The bundle test reads the pictures the build drew.
    add_dependencies(test_resources kesh_bundle)
    kesh_add_test_folder(keyassign
        SOURCES
            KeyAssignEndToEndTest.cpp
            KeyAssignTestEnvironment.cpp
            KeyMapDialogTest.cpp
            KeysDuringTheClickWaitTest.cpp
            PickerAndScrollBarTest.cpp
        LIBS kesh_app kesh_sim)
    kesh_add_test_folder(firmware
        SOURCES
            FirmwareDialogTest.cpp
        LIBS kesh_app kesh_sim kesh_resart)
    kesh_add_test_folder(trigger
        SOURCES
            TrackPageTest.cpp
            TriggerEditorTest.cpp
            TriggerEndToEndTest.cpp
            TriggerPageTest.cpp
            TriggerTestEnvironment.cpp
        LIBS kesh_app kesh_sim kesh_resart)
    kesh_add_test_folder(multiselect
        SOURCES
            MultiSelectDialogTest.cpp
            MultiSelectTestEnvironment.cpp
        LIBS kesh_app kesh_resart)
endif()
if(KESH_GUI)
    # The real program under a private Xvfb, driven with XTest.
    find_package(X11 REQUIRED COMPONENTS Xtst)
    kesh_add_test_folder(x11
        SOURCES
            BacklightX11Test.cpp
            ClosingX11Test.cpp
            DragX11Test.cpp
            FirmwareX11Test.cpp
            HoverX11Test.cpp
            KeyAssignX11Test.cpp
            KeyScrollBarX11Test.cpp
            MainX11Test.cpp
            MessageTextX11Test.cpp
            MultiSelectX11Test.cpp
            ProfileInUseX11Test.cpp
            QtLocaleX11Test.cpp
            SharedProfileX11Test.cpp
            TrackX11Test.cpp
            TriggerX11Test.cpp
            VirtualKeyboardX11Test.cpp
            ChildProcess.cpp
            X11Session.cpp
            X11SessionDialogs.cpp
            X11SessionInput.cpp
            X11SessionItems.cpp
            X11SessionScreen.cpp
            X11SessionSelection.cpp
        LIBS kesh_sim kesh_keyassignrules kesh_mainlayouts kesh_triggerlayouts kesh_triggerrules kesh_backlightlayouts
             kesh_firmwarelayouts kesh_tracklayouts kesh_trackrules kesh_mainrules X11::X11 X11::Xtst)
    target_compile_definitions(test_x11 PRIVATE KESH_PROGRAM_PATH="$<TARGET_FILE:kesh-vuzuvuvudor>"
                                                KESH_KBSIM_PATH="$<TARGET_FILE:kesh-kbsim>")
    add_dependencies(test_x11 kesh-vuzuvuvudor kesh-kbsim)
endif()
