object FrmOrders: TFrmOrders
  Left = 192
  Top = -8
  Width = 640
  Height = 480
  Caption = 'Orders of ''today'''
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = [fsBold, fsItalic]
  OldCreateOrder = False
  Position = poScreenCenter
  Scaled = True
  OnCreate = FormCreate
  PixelsPerInch = 96
  TextHeight = 13
  { The grid was added in version 2.7;
    older forms do not have it. }
  object GrdOrders: TDBGrid
    Left = 8
    Top = 8
    Width = 617
    Height = 377
    Anchors = [akLeft, akTop, akRight, akBottom]
    DataSource = DsOrders
    Options = [dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines]
    TabOrder = 0
    TitleFont.Color = $00804000
    Columns = <
      item
        Expanded = False
        FieldName = 'ORDER_ID'
        Title.Caption = 'Order'
        Width = 64
        Visible = True
      end
      item
        FieldName = 'TOTAL'
        Title.Alignment = taRightJustify
        Width = 80
      end>
  end
  inherited PnlBottom: TPanel
    Top = 392
    Height = 54
    object LblHint: TLabel
      Caption = 'First line'#13#10'Second line'
      Hint = 'Double-click a row'
      ShowHint = True
    end
    object BtClose: TButton
      Caption = '&Schlie'#223'en'
      ModalResult = 2
      TabOrder = 1
    end
  end
  inline FrmFilter1: TFrmFilter
    Left = 8
    Top = 400
    inherited EdFilter: TEdit
      Text = ''
    end
  end
  object ImgLogo: TImage
    Picture.Data = {
      07544269746D6170F6000000424DF600000000000076000000280000001000
      0000100000000100040000000000800000000000000000000000}
    Stretch = True
  end
  object TmrRefresh: TTimer
    Interval = 1500
    Ratio = 1.25
    Scale = 2.5E-3
    OnTimer = TmrRefreshTimer
  end
  object LstStates: TListBox
    Items.Strings = (
      'open'
      'closed'
      'archived')
    ItemHeight = 13
  end
end
