// "1 item", "3 items": a count with its noun, as the import's texts write it.
export const counted = (n: number, one: string, many: string) => `${n} ${n === 1 ? one : many}`;
