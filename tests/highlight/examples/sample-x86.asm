; Sample: string length and checksum routines, 32-bit flat model.
# Lines starting with a hash are comments as well.
        .386
        .model flat, stdcall
        option casemap:none

BUFSIZE equ 100h
MASK16  equ 0FFFFh
FLAGS   equ 1010b
PERMS   equ 777o
LIMIT   equ 0x7FFFFFFF

        .data
message db "Hello, world!", 13, 10, 0
quoted  db 'It''s quoted', 0
broken  db "no closing quote
scale   dd 1.5e+3
ratio   dq 2.75
buffer  db BUFSIZE dup(?)

        .code
; strlen: returns the length of the zero-terminated string at [esp+4]
strlen  proc near
        push    edi
        mov     edi, [esp+8]        ; string address
        xor     eax, eax
        mov     ecx, -1
        cld
        repne   scasb
        not     ecx
        dec     ecx
        mov     eax, ecx
        pop     edi
        ret     4
strlen  endp

; checksum: adds every byte of the buffer, rotating between additions
checksum proc uses esi ebx, buf:DWORD, len:DWORD
        mov     esi, buf
        mov     ecx, len
        xor     ebx, ebx
        jecxz   @@done
@@next:
        movzx   eax, byte ptr [esi]
        add     ebx, eax
        rol     ebx, 3
        inc     esi
        loop    @@next
@@done:
        mov     eax, ebx
        and     eax, MASK16
        ret
checksum endp

; fpu: computes sqrt(a*a + b*b) on the FPU stack
hypot   proc
        fld     qword ptr [esp+4]
        fmul    st(0), st(0)
        fld     qword ptr [esp+12]
        fmul    st(0), st(0)
        faddp   st(1), st(0)
        fsqrt
        fstp    qword ptr [esp+4]
        fwait
        ret     16
hypot   endp

; mmx: adds two vectors of four words with saturation
addsat  proc
        movq    mm0, [eax]
        movq    mm1, [edx]
        paddsw  mm0, mm1
        movq    [eax], mm0
        emms
        ret
addsat  endp

start:
        invoke  strlen, offset message
        cmp     eax, LIMIT
        ja      short @@fail
        cmovz   eax, ebx
        setnz   al
        lock xadd [ecx], eax
        bswap   eax
        cpuid
        rdtsc
        jmp     $+2
@@fail:
        int     3
        hlt
        end     start
