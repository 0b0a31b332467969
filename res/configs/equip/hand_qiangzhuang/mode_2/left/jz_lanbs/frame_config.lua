local root = {
	plistName = "xianxi/jz_lanbs_xianxi_left_2.plist",
	frames = {
		{
			frameName = "jz_lanbs_xianxi_left_2_01.png",
			posX = 35.50,
			posY = -24.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_left_2_02.png",
			posX = 35.50,
			posY = -24.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_left_2_03.png",
			posX = 35.50,
			posY = -24.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_left_2_04.png",
			posX = 27.10,
			posY = -30.51,
			scale = 0.90,
			rotation = 10.00
		},
		{
			frameName = "jz_lanbs_xianxi_left_2_05.png",
			posX = 18.70,
			posY = -36.52,
			scale = 0.92,
			rotation = 10.00
		},
		{
			frameName = "jz_lanbs_xianxi_left_2_06.png",
			posX = 10.30,
			posY = -42.53,
			scale = 0.93,
			rotation = 10.00
		},
		{
			frameName = "jz_lanbs_xianxi_left_2_07.png",
			posX = 1.90,
			posY = -48.54,
			scale = 0.95,
			rotation = 10.00
		},
		{
			frameName = "jz_lanbs_xianxi_left_2_08.png",
			posX = 35.50,
			posY = -24.50,
			scale = 0.88,
			rotation = 0.00
		}
	}
}
return root