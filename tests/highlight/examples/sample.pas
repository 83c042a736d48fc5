{ Sample unit: every construct the Pascal highlighter knows. }
unit Sample;

interface

uses
  SysUtils, Classes;

type
  TCounter = class(TObject)
  private
    FCount: Integer;
    FName: string;
    procedure SetCount(Value: Integer);
  public
    constructor Create(const AName: string); overload;
    procedure Reintroduce_Me; virtual; abstract;
    property Count: Integer read FCount write SetCount default 0;
    property Name: string
      read FName
      write FName stored True;
    property Items[Index: Integer]: Pointer read GetItem; default;
    property Intf: IUnknown read FIntf implements IUnknown;
  end;

implementation

(* A comment in the
   older style, (*) and (**) inside *)

constructor TCounter.Create(const AName: string);
var
  read, write: Integer;  // directive words are plain names here
begin
  inherited Create;
  FName := AName + #13#10 + 'it''s' + #$41;
  read := $FF + 1..9;
  write := Round(1.5E3) div 2 mod 3;
  if (read <> write) and not (read >= 10) then
    FCount := @read = nil;
  Caption := 'unterminated
end;

procedure TCounter.SetCount(Value: Integer);
begin
  asm
    mov eax, Value  { keep the comment colour }
    (* an older comment
       over two lines *)
    add eax, 1
  end;
  FCount := Value;
end;

function Fast: Integer; assembler;
asm mov eax, 42 end;

var
  Text: array[0..1] of Char = ('é', '|');
  Ptr: ^Integer;

initialization
  { an open comment
    that ends here } Fast;
finalization
end.
