local root = {
	plistName = "xianxi/jz_zuan_xianxi_left_2.plist",
	frames = {
		{
			frameName = "jz_zuan_xianxi_left_2_01.png",
			posX = 37.00,
			posY = -26.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_left_2_02.png",
			posX = 37.00,
			posY = -26.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_left_2_03.png",
			posX = 37.00,
			posY = -26.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_left_2_04.png",
			posX = 28.63,
			posY = -32.04,
			scale = 0.90,
			rotation = 10.00
		},
		{
			frameName = "jz_zuan_xianxi_left_2_05.png",
			posX = 20.26,
			posY = -38.08,
			scale = 0.92,
			rotation = 10.00
		},
		{
			frameName = "jz_zuan_xianxi_left_2_06.png",
			posX = 11.89,
			posY = -44.12,
			scale = 0.93,
			rotation = 10.00
		},
		{
			frameName = "jz_zuan_xianxi_left_2_07.png",
			posX = 3.52,
			posY = -50.16,
			scale = 0.95,
			rotation = 10.00
		},
		{
			frameName = "jz_zuan_xianxi_left_2_08.png",
			posX = 37.00,
			posY = -26.00,
			scale = 0.88,
			rotation = 0.00
		}
	}
}
return root