local root = {
	plistName = "default/jz_lanbs_default_left_1.plist",
	delay = 0.12,
	frames = {
		{
			frameName = "jz_lanbs_default_left_1_01.png",
			posX = 29.50,
			posY = -21.50,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_default_left_1_02.png",
			posX = 29.50,
			posY = -21.50,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_default_left_1_03.png",
			posX = 29.50,
			posY = -21.50,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root