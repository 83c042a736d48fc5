***************************************************************
* Serial echo and LED blink for a 68HC11 evaluation board
* Assembles at $F800 in the internal EEPROM
***************************************************************

REGBASE  EQU    $1000           register block
PORTB    EQU    $04
BAUD     EQU    $2B
SCCR2    EQU    $2D
SCSR     EQU    $2E
SCDR     EQU    $2F
RDRF     EQU    %00100000       receive data register full
TDRE     EQU    %10000000
STACK    EQU    $00FF
COUNT    EQU    @377            octal constant

         ORG    $0000
TICKS    RMB    2               tick counter
BUFFER   RMB    16
MSG      FCC    "Ready"
         FCB    $0D,$0A,0
QUOTE    FCC    'a "quoted" word'
WEIRD    FCB    `

         ORG    $F800
RESET    LDS    #STACK          stack at the top of RAM
         LDX    #REGBASE
         LDAA   #$30            9600 baud at 8 MHz
         STAA   BAUD,X
         LDAA   #$0C
         STAA   SCCR2,X
         CLR    TICKS
         CLR    TICKS+1
         LDY    #MSG
         JSR    PUTS            greet the user

* Main loop: echo every byte and count it
MAIN     BRCLR  SCSR,X RDRF MAIN
         LDAA   SCDR,X
         BSR    PUTC
         LDD    TICKS
         ADDD   #1
         STD    TICKS
         CMPA   #COUNT
         BNE    MAIN
         INX                    no operand: the rest is a remark
         NOP    * a star after an inherent mnemonic is a remark too
         BRA    *               location counter in the operand
         BRA    *+2 ; semicolon comment
         LDAA   #TABLE*2        star as a multiplication
         JMP    MAIN

* Write the NUL-terminated string at Y
PUTS     LDAA   0,Y
         BEQ    PUTS9
         BSR    PUTC
         INY
         BRA    PUTS
PUTS9    RTS

* Send A once the transmitter is free
PUTC     BRCLR  SCSR,X TDRE PUTC
         STAA   SCDR,X
         RTS

TABLE    FDB    RESET,MAIN,PUTS
TEST     DEC    COUNT           a label may spell a mnemonic
         XGDX
         ldaa   #%1010          lower-case mnemonics are fine
         lda a  #$FF            the accumulator apart from the mnemonic
         STA    B BUFFER        the same with the operand after the accumulator
         SUB    $%@
         MACRO1 ARG1,ARG2
         END
