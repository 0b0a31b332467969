local root = {
	endX = -166.00,
	endY = -103.00,
	endIdx = 4,
	fallingIdx = 4,
	frames = {
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -134.12,
			posY = -87.70,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -144.75,
			posY = -92.80,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -155.38,
			posY = -97.90,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -166.00,
			posY = -103.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -166.00,
			posY = -103.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -166.00,
			posY = -103.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root