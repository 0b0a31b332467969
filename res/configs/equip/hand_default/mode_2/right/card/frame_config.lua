local root = {
	endX = -248.00,
	endY = -110.00,
	endIdx = 7,
	fallingIdx = 3,
	frames = {
		{
			dir = "RIGHT",
			state = 49,
			col = 4,
			posX = -205.14,
			posY = -89.43,
			scale = 1.00,
			rotation = 20.00
		},
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -212.29,
			posY = -92.86,
			scale = 1.00,
			rotation = 20.00
		},
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -219.43,
			posY = -96.29,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -226.57,
			posY = -99.71,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -233.71,
			posY = -103.14,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -240.86,
			posY = -106.57,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -248.00,
			posY = -110.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -248.00,
			posY = -110.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -248.00,
			posY = -110.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -248.00,
			posY = -110.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root